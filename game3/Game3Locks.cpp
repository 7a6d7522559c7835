// Game 3's nine dial locks and their state twins: members of the dial lock family, six of
// them behind a cover, the dots lock waiting for two roses and the arrows lock for the full
// round before they can be turned. Each lock's dials have faces that fit its clue card.
#include <memory>
#include <string>
#include <vector>

#include "game3/Game3Content.h"
#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game3 {

namespace {

using tpl::atFrame;
using tpl::FrameScript;
using tpl::Reward;

std::vector<std::string> upTo(int n, int first = 1) {
    std::vector<std::string> out;
    for (int k = first; k < first + n; ++k) out.push_back(std::to_string(k));
    return out;
}

std::vector<std::string> letters() {
    std::vector<std::string> out;
    for (char c = 'A'; c <= 'Z'; ++c) out.push_back(std::string(1, c));
    return out;
}

std::vector<std::string> dots(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back(std::to_string(k) + " dot" + (k > 1 ? "s" : ""));
    return out;
}

// The dial classes: frame n of a dial shows the n-th of its faces, which the clue cards name.
const std::vector<std::pair<std::string, std::vector<std::string>>>& dialFaces() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> f = {
        {"G3NumDial", upTo(12)},
        {"G3DrumDial", upTo(10, 0)},  // frame d + 1 shows the digit d
        {"G3LetterDial", letters()},  // frame n shows the n-th letter
        {"G3ColourDial", {"white", "green", "blue", "violet", "red", "yellow"}},
        {"G3ArrowDial", {"up", "up right", "right", "down right", "down", "down left", "left", "up left"}},
        {"G3FaceDial", {":)", ":(", ";)", ":O", ":P", ":|"}},
        {"G3DotDial", dots(8)},
    };
    return f;
}

struct LockRow {
    std::string cls, instance, twin;
    int closeUp;
    std::string dialClass;
    std::string prefix;      // "d" or "p"
    std::vector<int> answers;
    std::vector<std::string> gates;
    std::string solved;
    bool cover;
    std::string coverFlag;
    int coverFrame, dialFrame, offFrame, onFrame, lastFrame;
    std::vector<Reward> rewards;
    int usesUp;              // the clue card taken off the bar when solved (0: none)
    std::string waitsFor;    // the item flag that unlocks frame 2 ("" for none); frame 1 says so
};

const std::vector<LockRow>& locks() {
    static const std::vector<LockRow> rows = {
        {.cls = "Symbol11copy5_368", .instance = "Symbol11copy5_368", .twin = "eresrfsdfdf_88", .closeUp = 6,
         .dialClass = "G3NumDial", .prefix = "d", .answers = {2, 4, 3, 5}, .gates = {"screw_line_seen"},
         .solved = "screw_line_used", .cover = true, .coverFlag = "", .coverFrame = 1, .dialFrame = 2, .offFrame = 3,
         .onFrame = 14, .lastFrame = 15, .rewards = {{"pt1", "screw_taken", 1}}, .usesUp = 0, .waitsFor = ""},
        {.cls = "Symbol33_412", .instance = "Symbol33_412", .twin = "dgdfgfg_340", .closeUp = 9,
         .dialClass = "G3NumDial", .prefix = "p", .answers = {5, 6, 2, 4, 3}, .gates = {"roman_paper_solved"},
         .solved = "balls_arranged", .cover = false, .coverFlag = "", .coverFrame = 1, .dialFrame = 1, .offFrame = 2,
         .onFrame = 15, .lastFrame = 16, .rewards = {{"pt2", "puzzle_paper_taken", 4}}, .usesUp = 0, .waitsFor = ""},
        {.cls = "Symbol40_413", .instance = "Symbol40_413", .twin = "sfsdfsfg_54", .closeUp = 10,
         .dialClass = "G3DrumDial", .prefix = "p", .answers = {6, 9, 4, 10, 7}, .gates = {"num_58396_seen"},
         .solved = "num_58396_used", .cover = true, .coverFlag = "drum_clicked", .coverFrame = 1, .dialFrame = 2,
         .offFrame = 3, .onFrame = 14, .lastFrame = 15, .rewards = {{"pt2", "blue_paper_taken", 23}}, .usesUp = 24,
         .waitsFor = ""},
        {.cls = "Symbol42_415", .instance = "rbx", .twin = "afdsfdff_315", .closeUp = 11,
         .dialClass = "G3DotDial", .prefix = "p", .answers = {4, 2, 3, 6}, .gates = {"dots_count_seen"},
         .solved = "dots_count_used", .cover = false, .coverFlag = "", .coverFrame = 1, .dialFrame = 2, .offFrame = 3,
         .onFrame = 15, .lastFrame = 16, .rewards = {{"pt1", "paper_taken2", 7}, {"pt2", "yellow_paper_taken", 19}},
         .usesUp = 5, .waitsFor = "all_roses_hitted"},
        {.cls = "Symbol49_416", .instance = "Symbol49_416", .twin = "dadasd_293", .closeUp = 12,
         .dialClass = "G3FaceDial", .prefix = "p", .answers = {3, 5, 2, 6, 4}, .gates = {"men_faces_seen"},
         .solved = "men_faces_used", .cover = true, .coverFlag = "mens_faces_clicked", .coverFrame = 1, .dialFrame = 2,
         .offFrame = 3, .onFrame = 14, .lastFrame = 15, .rewards = {{"pt2", "sandle_paper_taken", 21}}, .usesUp = 17,
         .waitsFor = ""},
        {.cls = "Symbol51_417", .instance = "Symbol51_417", .twin = "gfgh_307", .closeUp = 13,
         .dialClass = "G3LetterDial", .prefix = "p", .answers = {6, 9, 18, 19, 20}, .gates = {"alpha_first_seen"},
         .solved = "alpha_first_used", .cover = true, .coverFlag = "alpha_door_clicked", .coverFrame = 1,
         .dialFrame = 2, .offFrame = 3, .onFrame = 14, .lastFrame = 15, .rewards = {{"pt2", "gold_paper_taken", 17}},
         .usesUp = 20, .waitsFor = ""},
        {.cls = "Symbol54_419", .instance = "hbx", .twin = "wqeaasr_283", .closeUp = 14,
         .dialClass = "G3ArrowDial", .prefix = "p", .answers = {4, 2, 8, 6}, .gates = {"arrows_clue_seen"},
         .solved = "arrows_clue_used", .cover = true, .coverFlag = "arrow_clicked", .coverFrame = 2, .dialFrame = 3,
         .offFrame = 4, .onFrame = 16, .lastFrame = 17, .rewards = {{"pt2", "brown_paper_taken", 20}}, .usesUp = 19,
         .waitsFor = "full_round_hitted"},
        {.cls = "Symbol69_420", .instance = "Symbol69_420", .twin = "fghfghfgh_271", .closeUp = 15,
         .dialClass = "G3ColourDial", .prefix = "p", .answers = {3, 6, 4, 5, 2}, .gates = {"colours_byvrg_seen"},
         .solved = "colours_byvrg_used", .cover = true, .coverFlag = "colors_door_clicked", .coverFrame = 1,
         .dialFrame = 2, .offFrame = 3, .onFrame = 17, .lastFrame = 18, .rewards = {{"pt2", "round_paper_taken4", 15}},
         .usesUp = 23, .waitsFor = ""},
        {.cls = "Symbol76copy_425", .instance = "Symbol76copy_425", .twin = "dfdxgfghfh_348", .closeUp = 20,
         .dialClass = "G3NumDial", .prefix = "p", .answers = {10, 9, 6, 4, 7},
         .gates = {"red_dots_seen", "numbers_seen"}, .solved = "red_dots_used", .cover = true,
         .coverFlag = "red_boxes_clicked", .coverFrame = 1, .dialFrame = 2, .offFrame = 3, .onFrame = 16,
         .lastFrame = 17, .rewards = {{"pt2", "rose_paper_taken", 22}}, .usesUp = 21, .waitsFor = ""},
    };
    return rows;
}

// The rose marks of the dots lock, r1 and r2: frame 1 empty, frame 2 a rose in place.
std::vector<tpl::ChildRule> roseMarks() {
    return {{"r1", {"rose_hitted1"}, false, false, 2}, {"r2", {"rose_hitted2"}, false, false, 2}};
}

// Placement table of a lock: its body (dials x 70 + 80 wide, 240 high) with the title at the
// top; the cover w1 over the body on the cover frame; the dials in a row 70 apart on the
// dial frame; the rose marks of the dots lock at the top corners on every frame; the rewards
// side by side on the last frame.
rt::Timeline lockTimeline(const LockRow& l) {
    const int dials = static_cast<int>(l.answers.size());
    const double w = dials * 70 + 80;
    rt::Timeline tl = stills(l.lastFrame, l.lastFrame);
    tl.look = {rt::box(-w / 2, -120, w, 240, kLockColour), words(wordsOf(l.cls), 0, -102, w, 24, 16)};
    if (!l.waitsFor.empty()) tl.frameLooks[1] = {words(wordsOf(l.cls, 1), 0, 40, w, 30, 14)};
    // Dials only turn forward and stop on their last face; leaving the close-up sets them
    // back to their first.
    tl.frameLooks[l.dialFrame] = {
        words(tpl::forwardDialWords(wordsOf("dial lock/dials")), 0, 88, w, 40, 12)};
    tl.frameLooks[l.offFrame] = {words(wordsOf("dial lock/opening"), 0, 0, w, 40, 18)};
    tl.frameLooks[l.lastFrame] = {backing(0, 10, w - 20, 180, kOpenColour),
                                  words(wordsOf("dial lock/open"), 0, -70, w, 24, 14)};
    if (l.cover)
        tl.placements.push_back(part("w1", l.coverFrame, l.coverFrame, 0, 15, w - 40, 170, kCoverColour,
                                     wordsOf("dial lock/w1")));
    for (int k = 1; k <= dials; ++k) {
        rt::Placement d = rt::place(l.dialClass, l.prefix + std::to_string(k), l.dialFrame, l.dialFrame,
                                    (k - 1 - (dials - 1) / 2.0) * 70, 10);
        d.control = true;
        tl.placements.push_back(d);
    }
    if (l.instance == "rbx")
        for (int k = 1; k <= 2; ++k)
            tl.placements.push_back(rt::place("G3RoseMark", "r" + std::to_string(k), 1, l.lastFrame, k == 1 ? -w / 2 + 40 : w / 2 - 40, -70));
    double x = -(static_cast<double>(l.rewards.size()) - 1) * 55;
    for (const auto& r : l.rewards) {
        tl.placements.push_back(part(r.instance, l.lastFrame, l.lastFrame, x, 20, 90, 70, kItemColour, itemName(r.item)));
        x += 110;
    }
    return tl;
}

tpl::DialLockDesc lockDesc(const LockRow& l) {
    tpl::DialLockDesc s;
    s.dialPrefix = l.prefix;
    s.answers = l.answers;
    s.gates = l.gates;
    s.solvedFlag = l.solved;
    if (l.usesUp) s.onSolve = tpl::removesFromBar(l.usesUp);
    s.dialFrame = l.dialFrame;
    s.openFrom = atFrame(l.offFrame);
    s.offFrame = l.offFrame;
    s.onFrame = l.onFrame;
    s.lastFrame = l.lastFrame;
    s.rewards = l.rewards;
    s.cover = l.cover;
    s.coverFlag = l.coverFlag;
    s.coverFrame = l.coverFrame;
    // The screw lock's dial frame tests the solved flag again.
    s.retestOnDialFrame = l.cls == "Symbol11copy5_368";
    if (!l.waitsFor.empty()) s.clip.restores = {{{l.waitsFor}, atFrame(2)}};
    if (l.instance == "rbx") s.clip.afterRestore = roseMarks();
    return s;
}

// The twin: the solved lock on its last frame (rewards hidden once taken), the lock that
// waits for an item on frame 2 once it came, the rose marks of the dots lock.
std::shared_ptr<tpl::FlagClipDesc> lockTwin(const LockRow& l) {
    std::vector<tpl::Restore> restores = {{{l.solved}, atFrame(l.lastFrame)}};
    std::map<int, FrameScript> frames;
    frames[l.lastFrame].rewards = l.rewards;
    if (!l.waitsFor.empty()) {
        restores.push_back({{l.waitsFor}, atFrame(2)});
        frames[2];
    }
    auto s = tpl::twinOf(std::move(restores), std::move(frames));
    if (l.instance == "rbx") s->afterRestore = roseMarks();
    s->captions = {{1, wordsOf("dial lock twin", 1)}, {l.lastFrame, wordsOf("dial lock twin", l.lastFrame)}};
    return s;
}

}  // namespace

void registerLocks(rt::Registry& registry) {
    for (const auto& [cls, faces] : dialFaces()) tpl::registerFaces(registry, cls, faces, 60, 60, kDialColour);
    registry.addPlain("G3RoseMark",
                      roundStates(44, kRoseOff, wordsOf("G3RoseMark", 1), kRoseOn, wordsOf("G3RoseMark", 2)));
    for (const auto& l : locks()) {
        tpl::addMember<tpl::DialLock>(registry, l.cls, std::make_shared<tpl::DialLockDesc>(lockDesc(l)), lockTimeline(l));
        tpl::addTwin(registry, l.twin, lockTwin(l), lockTimeline(l));
    }
}

const std::vector<CloseUpClip>& lockClips() {
    static const std::vector<CloseUpClip> out = [] {
        std::vector<CloseUpClip> v;
        for (const auto& l : locks()) v.push_back({l.cls, l.instance, l.closeUp});
        return v;
    }();
    return out;
}

}  // namespace game3
