// Game 2's dials and its ten dial locks, members of the template's dial lock family, each
// with its state twin drawn in its room view.
#include <memory>
#include <string>
#include <vector>

#include "game2/Game2Content.h"
#include "game2/Game2Looks.h"
#include "game2/Game2Tables.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game2 {

namespace {

using tpl::atFrame;
using tpl::FrameScript;

// Answers are dial frames counted from 1, not faces. On this dial frame 1 shows 0, so a frame
// shows its number less one: the answers 8, 5, 7, 10, 6 read 7, 4, 6, 9, 5. On the hour dial frame
// and face are the same.
const char* const kDigitDial = "G2DigitDial";    // faces 0 .. 11
const char* const kHourDial = "G2HourDial";      // faces 1 .. 12
const char* const kSymbolDial = "G2SymbolDial";  // eight symbols
const char* const kColourDial = "G2ColourDial";  // eight colours
// The order gives the frames: the answers 4, 7, 2 of lock "f4" are heart, key and moon. Moving an
// entry changes the solution.
const std::vector<std::string> kSymbols = {"star", "moon", "sun", "heart", "drop", "leaf", "key", "bell"};
const std::vector<std::string> kColours = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "grey"};
// The seven letter dials of lock "f25": each turns its own letters, the answer frames
// 6, 1, 5, 4, 3, 2, 1 spell WELCOME.
const std::vector<std::string> kLetterWheels = {"RSTUVWXY", "EFGHIJKL", "HIJKLMNO", "ZABCDEFG",
                                                "MNOPQRST", "LMNOPQRS", "EFGHIJKL"};

// Turns a wheel's index from 0 into a class name numbered from 1. registerDials() and
// letterDials() both go through it, so the classes registered are the ones the lock names.
std::string letterDial(std::size_t k) { return "G2LetterDial" + std::to_string(k + 1); }

std::vector<std::string> repeat(const char* cls, int n) { return std::vector<std::string>(static_cast<std::size_t>(n), cls); }

std::vector<std::string> letterDials() {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < kLetterWheels.size(); ++k) out.push_back(letterDial(k));
    return out;
}


// ------------------------------------------------------------------ dial locks

struct LockRow {
    std::string cls, twin;  // the lock (also its instance name) and its room twin ("" for none)
    int closeUp;            // label number: "f3" -> 3
    std::vector<std::string> dials;  // class of each dial
    // One frame number for each entry of dials, in the same order.
    std::vector<int> answers;
    std::string clue, solved;
    int removes;  // the clue item that leaves the bar on solving (0: none)
    int item;
    std::string taken;
    // The frame where the opening starts, the one where input returns and the last one, where the
    // reward lies. In each row below, `on` is the frame just before `last`.
    int off, on, last;  // the opening plays from `off`
    bool cover;         // dials behind a cover w1 that is not remembered
    int twinFrames;     // 0: the twin has the lock's frames; else this many (closed, open)
};

// One row makes a lock, its twin and its place in a close-up, since registerLocks() and
// lockClips() both read this table. It must stay below kLetterWheels: objects of one file are
// initialised from top to bottom, and letterDials() reads the wheels while this table is built.
// Two rows give kBattery, so it is their taken flags, battery_taken1 and battery_taken2, that tell
// the two apart.
const std::vector<LockRow> kLocks = {
    {.cls = "dxws_442", .twin = "rtyrt5_68", .closeUp = 3, .dials = repeat(kDigitDial, 3), .answers = {4, 5, 3},
     .clue = "shoe_stars_seen", .solved = "shoe_stars_used", .removes = 1, .item = 2, .taken = "paper_taken", .off = 2,
     .on = 21, .last = 22, .cover = false, .twinFrames = 0},
    {.cls = "dfev_443", .twin = "fghfhfj_78", .closeUp = 4, .dials = repeat(kSymbolDial, 3), .answers = {4, 7, 2},
     .clue = "symbols_seen", .solved = "symbols_used", .removes = 2, .item = 3, .taken = "arrow_taken", .off = 2,
     .on = 24, .last = 25, .cover = false, .twinFrames = 0},
    {.cls = "e5uy7he5td_444", .twin = "dftdgdfg_92", .closeUp = 5, .dials = repeat(kHourDial, 4),
     .answers = {12, 10, 4, 7}, .clue = "colored_arrow_seen", .solved = "colored_arrow_used", .removes = 4, .item = 5,
     .taken = "key_taken1", .off = 2, .on = 19, .last = 20, .cover = false, .twinFrames = 0},
    {.cls = "_4y5r4u75_108", .twin = "", .closeUp = 8, .dials = repeat(kHourDial, 1), .answers = {3},
     .clue = "clock_angle_seen", .solved = "clock_angle_used", .removes = 0, .item = 16, .taken = "star_taken5",
     .off = 2, .on = 19, .last = 20, .cover = false, .twinFrames = 0},
    {.cls = "wqte_448", .twin = "werwrwer_379", .closeUp = 11, .dials = repeat(kDigitDial, 3), .answers = {6, 9, 7},
     .clue = "calender_seen", .solved = "calender_used", .removes = 0, .item = kBattery, .taken = "battery_taken1",
     .off = 2, .on = 24, .last = 25, .cover = false, .twinFrames = 0},
    {.cls = "_777_449", .twin = "dsfgdxgdgg_322", .closeUp = 13, .dials = repeat(kDigitDial, 5),
     .answers = {8, 5, 7, 10, 6}, .clue = "num_74695_seen", .solved = "num_74695_used", .removes = 0, .item = kBattery,
     .taken = "battery_taken2", .off = 2, .on = 22, .last = 23, .cover = false, .twinFrames = 0},
    {.cls = "_7858_451", .twin = "fgfhgh_338", .closeUp = 16, .dials = repeat(kDigitDial, 4), .answers = {2, 4, 3, 1},
     .clue = "chair_clue_seen", .solved = "chair_clue_used", .removes = 0, .item = 9, .taken = "paper_piece_taken2",
     .off = 3, .on = 25, .last = 26, .cover = true, .twinFrames = 0},
    {.cls = "qwf_466", .twin = "erfsdfsg_387", .closeUp = 24, .dials = repeat(kDigitDial, 3), .answers = {10, 6, 8},
     .clue = "clock_num_seen", .solved = "clock_num_used", .removes = 0, .item = 17, .taken = "mobile_taken", .off = 2,
     .on = 17, .last = 18, .cover = false, .twinFrames = 0},
    {.cls = "_54647y_467", .twin = "ddsgd_386", .closeUp = 25, .dials = letterDials(), .answers = {6, 1, 5, 4, 3, 2, 1},
     .clue = "alpha_welcome_seen", .solved = "alpha_welcome_used", .removes = 17, .item = 18, .taken = "tool_taken",
     .off = 2, .on = 14, .last = 15, .cover = false, .twinFrames = 2},
    {.cls = "_64576y_471", .twin = "_74676_377", .closeUp = 27, .dials = repeat(kColourDial, 3), .answers = {4, 5, 6},
     .clue = "tool_colors_seen", .solved = "tool_colors_used", .removes = 0, .item = 23, .taken = "ball_taken6",
     .off = 2, .on = 14, .last = 15, .cover = false, .twinFrames = 2},
};

// The lock's timeline, or its twin's: dials d1..dN in a row 66 apart (behind the cover on
// frame 1 for the chair), the reward pt1 above them on the last frame.
rt::Timeline lockTimeline(const LockRow& l, bool live) {
    const int last = !live && l.twinFrames ? l.twinFrames : l.last;
    // Three dials give 3 * 66 + 40 = 238 and seven give 502; a single dial would give 106 and gets
    // the minimum of 220.
    const double w = std::max(220.0, static_cast<double>(l.dials.size()) * 66 + 40);
    std::map<int, std::string> texts = {{last, wordsOf("dial lock/open")}};
    // A twin with two frames has no opening to caption. Its last frame is 2, which is also l.off
    // in those rows, so without this test the "open" text would be overwritten.
    if (last > 2) texts[l.off] = wordsOf("dial lock/opening");
    rt::Timeline tl = boxTimeline(last, wordsOf(l.cls), w, 130, kLock, texts, last);
    tl.frameLooks[last].insert(tl.frameLooks[last].begin(), rt::box(-w / 2, -65, w, 130, kOpen));
    const int dialsFrom = l.cover ? 2 : 1;
    // Dials are centred on x = 0: three stand at -66, 0 and 66, four at -99, -33, 33 and 99. The
    // arithmetic is in double because an even number needs the half step, and because unsigned
    // values would wrap instead of going negative on the left.
    for (std::size_t k = 0; k < l.dials.size(); ++k) {
        rt::Placement d = rt::place(l.dials[k], "d" + std::to_string(k + 1), dialsFrom, last,
                                    (static_cast<double>(k) - (static_cast<double>(l.dials.size()) - 1) / 2) * 66, 8);
        // The same dials are placed in the twin, but not as controls: there they only show the
        // lock.
        d.control = live;
        tl.placements.push_back(d);
    }
    if (l.cover) tl.placements.push_back(part(live, "w1", 1, 1, 0, 8, w - 30, 90, kCover, wordsOf(l.cls + "/w1"), true));
    // Placed on the last frame only, above the box, whose top edge is at y = -65.
    tl.placements.push_back(pickup("pt1", last, 0, -120, l.item, live));
    return tl;
}

}  // namespace

void registerDials(rt::Registry& registry) {
    std::vector<std::string> digits;
    for (int f = 0; f < 12; ++f) digits.push_back(std::to_string(f));
    tpl::registerFaces(registry, kDigitDial, digits, 56, 56, kDial);
    tpl::registerFaces(registry, kHourDial, 12, 56, 56, kDial);
    tpl::registerFaces(registry, kSymbolDial, kSymbols, 56, 56, kDial);
    tpl::registerFaces(registry, kColourDial, kColours, 56, 56, kDial);
    for (std::size_t k = 0; k < kLetterWheels.size(); ++k) {
        std::vector<std::string> letters;
        // Each letter of a wheel becomes a face of its own, so "RSTUVWXY" makes eight faces and
        // frame 6 shows W.
        for (char c : kLetterWheels[k]) letters.push_back(std::string(1, c));
        tpl::registerFaces(registry, letterDial(k), letters, 56, 56, kDial);
    }
}

void registerLocks(rt::Registry& registry) {
    for (const auto& l : kLocks) {
        auto s = std::make_shared<tpl::DialLockDesc>(
            tpl::standardDialLock(l.answers, l.clue, l.solved, {{"pt1", l.taken, l.item}}));
        // The opening starts where input goes off. That is frame 2 for most locks, but 3 for the
        // covered one, whose frame 1 shows the cover and frame 2 the bare dials.
        s->openFrom = atFrame(l.off);
        s->offFrame = l.off;
        s->onFrame = l.on;
        s->lastFrame = l.last;
        // With 0 there is no clue item to take off the bar, and onSolve stays as
        // standardDialLock() left it.
        if (l.removes) s->onSolve = tpl::removesFromBar(l.removes);
        if (l.cover) {
            s->cover = true;
            s->dialFrame = 2;
        }
        tpl::addMember<tpl::DialLock>(registry, l.cls, s, lockTimeline(l, true));
        if (l.twin.empty()) continue;
        // Must give the same last frame as lockTimeline() does for a twin, or the restore, the
        // reward and the caption below would name a frame the twin's timeline does not end on.
        const int last = l.twinFrames ? l.twinFrames : l.last;
        FrameScript open;
        // The same flag and item as in the lock itself, so both follow one record of whether the
        // reward was taken.
        open.rewards = {{"pt1", l.taken, l.item}};
        auto twin = tpl::twinOf({{{l.solved}, atFrame(last)}}, {{last, open}});
        twin->captions = {{1, wordsOf("dial lock twin", 1)}, {last, wordsOf("dial lock twin", last)}};
        tpl::addTwin(registry, l.twin, twin, lockTimeline(l, false));
    }
}

// Built from kLocks on the first call and kept for the rest of the program, so the reference stays
// valid. The class name serves as the instance name too, and a new row in kLocks reaches the
// close-ups without a change here.
const std::vector<CloseUpClip>& lockClips() {
    static const std::vector<CloseUpClip> out = [] {
        std::vector<CloseUpClip> v;
        for (const auto& l : kLocks) v.push_back({l.cls, l.cls, l.closeUp});
        return v;
    }();
    return out;
}

}  // namespace game2
