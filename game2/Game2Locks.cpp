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

const char* const kDigitDial = "G2DigitDial";    // faces 0 .. 11
const char* const kHourDial = "G2HourDial";      // faces 1 .. 12
const char* const kSymbolDial = "G2SymbolDial";  // eight symbols
const char* const kColourDial = "G2ColourDial";  // eight colours
const std::vector<std::string> kSymbols = {"star", "moon", "sun", "heart", "drop", "leaf", "key", "bell"};
const std::vector<std::string> kColours = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "grey"};
// The seven letter dials of lock "f25": each turns its own letters, the answer frames
// 6, 1, 5, 4, 3, 2, 1 spell WELCOME.
const std::vector<std::string> kLetterWheels = {"RSTUVWXY", "EFGHIJKL", "HIJKLMNO", "ZABCDEFG",
                                                "MNOPQRST", "LMNOPQRS", "EFGHIJKL"};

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
    std::vector<int> answers;
    std::string clue, solved;
    int removes;  // the clue item that leaves the bar on solving (0: none)
    int item;
    std::string taken;
    int off, on, last;  // the opening plays from `off`
    bool cover;         // dials behind a cover w1 that is not remembered
    int twinFrames;     // 0: the twin has the lock's frames; else this many (closed, open)
    std::string what;
};

const std::vector<LockRow> kLocks = {
    {"dxws_442", "rtyrt5_68", 3, repeat(kDigitDial, 3), {4, 5, 3}, "shoe_stars_seen", "shoe_stars_used", 1, 2,
     "paper_taken", 2, 21, 22, false, 0, "Box with 3 number dials"},
    {"dfev_443", "fghfhfj_78", 4, repeat(kSymbolDial, 3), {4, 7, 2}, "symbols_seen", "symbols_used", 2, 3,
     "arrow_taken", 2, 24, 25, false, 0, "Box with 3 symbol dials"},
    {"e5uy7he5td_444", "dftdgdfg_92", 5, repeat(kHourDial, 4), {12, 10, 4, 7}, "colored_arrow_seen",
     "colored_arrow_used", 4, 5, "key_taken1", 2, 19, 20, false, 0, "Box with 4 clock dials"},
    {"_4y5r4u75_108", "", 8, repeat(kHourDial, 1), {3}, "clock_angle_seen", "clock_angle_used", 0, 16, "star_taken5",
     2, 19, 20, false, 0, "Box with a clock dial"},
    {"wqte_448", "werwrwer_379", 11, repeat(kDigitDial, 3), {6, 9, 7}, "calender_seen", "calender_used", 0, kBattery,
     "battery_taken1", 2, 24, 25, false, 0, "Drawer with 3 number dials"},
    {"_777_449", "dsfgdxgdgg_322", 13, repeat(kDigitDial, 5), {8, 5, 7, 10, 6}, "num_74695_seen", "num_74695_used",
     0, kBattery, "battery_taken2", 2, 22, 23, false, 0, "Safe with 5 number dials"},
    {"_7858_451", "fgfhgh_338", 16, repeat(kDigitDial, 4), {2, 4, 3, 1}, "chair_clue_seen", "chair_clue_used", 0, 9,
     "paper_piece_taken2", 3, 25, 26, true, 0, "Chair seat with 4 number dials"},
    {"qwf_466", "erfsdfsg_387", 24, repeat(kDigitDial, 3), {10, 6, 8}, "clock_num_seen", "clock_num_used", 0, 17,
     "mobile_taken", 2, 17, 18, false, 0, "Case with 3 number dials"},
    {"_54647y_467", "ddsgd_386", 25, letterDials(), {6, 1, 5, 4, 3, 2, 1}, "alpha_welcome_seen",
     "alpha_welcome_used", 17, 18, "tool_taken", 2, 14, 15, false, 2, "Box with 7 letter dials"},
    {"_64576y_471", "_74676_377", 27, repeat(kColourDial, 3), {4, 5, 6}, "tool_colors_seen", "tool_colors_used", 0,
     23, "ball_taken6", 2, 14, 15, false, 2, "Box with 3 colour dials"},
};

// The lock's timeline, or its twin's: dials d1..dN in a row 66 apart (behind the cover on
// frame 1 for the chair), the reward pt1 above them on the last frame.
rt::Timeline lockTimeline(const LockRow& l, bool live) {
    const int last = !live && l.twinFrames ? l.twinFrames : l.last;
    const double w = std::max(220.0, static_cast<double>(l.dials.size()) * 66 + 40);
    std::map<int, std::string> texts = {{last, "open"}};
    if (last > 2) texts[l.off] = "opening...";
    rt::Timeline tl = boxTimeline(last, l.what, w, 130, kLock, texts, last);
    tl.frameLooks[last].insert(tl.frameLooks[last].begin(), rt::box(-w / 2, -65, w, 130, kOpen));
    const int dialsFrom = l.cover ? 2 : 1;
    for (std::size_t k = 0; k < l.dials.size(); ++k) {
        rt::Placement d = rt::place(l.dials[k], "d" + std::to_string(k + 1), dialsFrom, last,
                                    (static_cast<double>(k) - (static_cast<double>(l.dials.size()) - 1) / 2) * 66, 8);
        d.control = live;
        tl.placements.push_back(d);
    }
    if (l.cover) tl.placements.push_back(part(live, "w1", 1, 1, 0, 8, w - 30, 90, kCover, "Seat cover (tap to lift)", true));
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
        for (char c : kLetterWheels[k]) letters.push_back(std::string(1, c));
        tpl::registerFaces(registry, letterDial(k), letters, 56, 56, kDial);
    }
}

void registerLocks(rt::Registry& registry) {
    for (const auto& l : kLocks) {
        auto s = std::make_shared<tpl::DialLockSpec>(
            tpl::standardDialLock(l.answers, l.clue, l.solved, {{"pt1", l.taken, l.item}}));
        s->openFrom = atFrame(l.off);
        s->offFrame = l.off;
        s->onFrame = l.on;
        s->lastFrame = l.last;
        if (l.removes) s->onSolve = tpl::removesFromBar(l.removes);
        if (l.cover) {
            s->cover = true;
            s->dialFrame = 2;
        }
        tpl::addMember<tpl::DialLock>(registry, l.cls, s, lockTimeline(l, true));
        if (l.twin.empty()) continue;
        const int last = l.twinFrames ? l.twinFrames : l.last;
        FrameScript open;
        open.rewards = {{"pt1", l.taken, l.item}};
        auto twin = tpl::twinOf({{{l.solved}, atFrame(last)}}, {{last, open}});
        twin->captions = {{1, "locked"}, {last, "open"}};
        tpl::addTwin(registry, l.twin, twin, lockTimeline(l, false));
    }
}

const std::vector<CloseUpClip>& lockClips() {
    static const std::vector<CloseUpClip> out = [] {
        std::vector<CloseUpClip> v;
        for (const auto& l : kLocks) v.push_back({l.cls, l.cls, l.closeUp});
        return v;
    }();
    return out;
}

}  // namespace game2
