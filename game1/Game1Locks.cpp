// Game 1's seven dial locks and six click-to-reveal close-ups, members of the template's
// families, each with its state twin drawn in its room view.
#include <memory>
#include <string>
#include <vector>

#include "game1/Game1Content.h"
#include "game1/Game1Looks.h"
#include "game1/Game1Tables.h"
#include "template/families/ClickReveal.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game1 {

namespace {

using tpl::addMember;
using tpl::addTwin;
using tpl::atFrame;
using tpl::FrameScript;
using tpl::Reward;
using tpl::twinOf;

const char* const kDialClass = "G1Dial";  // 16 faces: every answer of game 1 fits

// ------------------------------------------------------------------ dial locks

struct LockRow {
    std::string cls;    // close-up clip class (also its instance name)
    std::string twin;   // state twin class
    int closeUp;        // label number: "f6" -> 6
    std::vector<int> answers;
    std::string clue, solved;
    std::string reward;  // `_taken` flag
    int item;
};

// Game 1's seven dial locks.
const std::vector<LockRow> kLocks = {
    {.cls = "_87ukymhj_279", .twin = "dfdxvxvxcv_237", .closeUp = 6, .answers = {8, 6, 10, 4, 11},
     .clue = "num_64829_seen", .solved = "num_64829_used", .reward = "opener_taken", .item = 3},
    {.cls = "plimuikmj_282", .twin = "fghgfjj_210", .closeUp = 9, .answers = {4, 6, 3, 7, 5}, .clue = "length_seen",
     .solved = "length_used", .reward = "weight_taken1", .item = 5},
    {.cls = "_87ukyjil_288", .twin = "fghfghfgj_89", .closeUp = 15, .answers = {10, 2, 5, 8, 6, 14, 10, 4},
     .clue = "num_alpha_seen", .solved = "num_alpha_used", .reward = "bell_taken2", .item = 9},
    {.cls = "plimijkm_292", .twin = "plimweegdfgfdh_102", .closeUp = 21, .answers = {2, 4, 1, 3},
     .clue = "bell_angle_seen", .solved = "bell_angle_used", .reward = "knife_taken", .item = 11},
    {.cls = "plimkuhjm_299", .twin = "gfjghjjh_266", .closeUp = 28, .answers = {7, 6, 8, 5}, .clue = "springs_num_seen",
     .solved = "springs_num_used", .reward = "rose_taken", .item = 15},
    {.cls = "plimu7ykji_300", .twin = "plimwedrewfsf_173", .closeUp = 29, .answers = {3, 1, 4, 2},
     .clue = "round_colours_seen", .solved = "round_colours_used", .reward = "blue_taken", .item = 16},
    {.cls = "plimujykm_301", .twin = "fgchgjnvn_216", .closeUp = 30, .answers = {3, 2, 4, 1}, .clue = "designs_seen",
     .solved = "designs_used", .reward = "red_taken", .item = 17},
};

// Placement table of a lock's children: dials d1..dN (60 x 60) in a row 70 apart along the
// lower half of the lock, the reward pt1 (80 x 70) in its upper half on the open frame 4,
// the state in words along its top. Open, the lock shows it is done.
rt::Timeline lockTimeline(int dials, Form form) {
    rt::Timeline tl;
    tl.frames = 4;
    tl.autoplay = false;
    tl.doneFrom = 4;
    const double w = dials * 70 + 40;
    tl.look = {rt::box(-w / 2, -100, w, 200, kLock)};
    for (const auto& [f, text] : wordTable().frames("dial lock"))
        tl.frameLooks[f] = {words(text, -w / 2, -96, w, 24, 16)};
    tl.frameLooks[4].insert(tl.frameLooks[4].begin(), rt::box(-w / 2, -100, w, 200, kOpen));
    for (int k = 1; k <= dials; ++k) {
        rt::Placement d = rt::place(kDialClass, "d" + std::to_string(k), 1, 4, (k - 1 - (dials - 1) / 2.0) * 70, 45);
        d.control = form == Form::Live;
        tl.placements.push_back(d);
    }
    return tl;
}

// A lock with its reward: item `item` on the open frame.
rt::Timeline lockTimeline(int dials, Form form, int item) {
    rt::Timeline tl = lockTimeline(dials, form);
    tl.placements.push_back(reward(form, "pt1", 4, 4, 0, -35, 80, 70, item));
    return tl;
}

// ------------------------------------------------------------------ click-to-reveal

struct RevealRow {
    std::string cls, twin;
    int closeUp;
    std::string coverFlag;
    int last;               // the uncovered frame
    bool animated;
    int onAt;               // animated: the frame that switches input on
    Reward reward;          // instance "" when the reveal is a clue
    std::string clueFlag;   // set by the uncovered frame, which shows the clue
};

const std::vector<RevealRow> kReveals = {
    {.cls = "plimukmyji_283", .twin = "plimtfhgfhgjgj_214", .closeUp = 10, .coverFlag = "basin_click",
     .last = 2, .animated = false, .onAt = 0, .reward = {"pt", "weight_taken2", 6}, .clueFlag = ""},
    {.cls = "plimiukj_284", .twin = "plimjgjkhjl_84", .closeUp = 11, .coverFlag = "sofa_click",
     .last = 2, .animated = false, .onAt = 0, .reward = {"pt", "weight_taken3", 7}, .clueFlag = ""},
    {.cls = "plimu7tkyjki_285", .twin = "dfgdhfjgfj_87", .closeUp = 12, .coverFlag = "step_click",
     .last = 2, .animated = false, .onAt = 0, .reward = {"pt", "weight_taken4", 8}, .clueFlag = ""},
    {.cls = "plimroommm_287", .twin = "plimsfddxfdg_201", .closeUp = 14, .coverFlag = "cloth_click",
     .last = 2, .animated = false, .onAt = 0, .reward = {}, .clueFlag = "num_alpha_seen"},
    {.cls = "plimumjk_289", .twin = "dtryfhjfgj_259", .closeUp = 16, .coverFlag = "leaves_click",
     .last = 2, .animated = false, .onAt = 0, .reward = {"pt1", "bell_taken3", 9}, .clueFlag = ""},
    {.cls = "plimyutikl_297", .twin = "plimsfdgfh_273", .closeUp = 26, .coverFlag = "board_click",
     .last = 7, .animated = true, .onAt = 6, .reward = {"pt", "paper_taken", 13}, .clueFlag = ""},
};

// Placement table of a reveal: the cover w1 (240 x 160) on frame 1, which says what to tap
// (the words of the reveal's class);
// the reward (80 x 80) on the uncovered frame, at the middle. Uncovered, it shows it is done.
rt::Timeline revealTimeline(const RevealRow& r, Form form) {
    rt::Timeline tl;
    tl.frames = r.last;
    tl.autoplay = false;
    tl.doneFrom = r.last;
    tl.look = {rt::box(-150, -100, 300, 200, kProp)};
    const std::string& what = wordsOf(r.cls);
    tl.frameLooks[2] = {words(wordTable().fill("reveal", 2, what), -150, -98, 300, 24, 16)};
    if (!r.clueFlag.empty()) tl.frameLooks[r.last] = tpl::labelledBox(280, 100, kClue, wordsOf(r.cls, r.last), 18);
    tl.placements.push_back(part(form, "w1", 1, 1, 0, 0, 240, 160, kCover, wordTable().fill("reveal/w1", 0, what)));
    if (!r.reward.instance.empty())
        tl.placements.push_back(reward(form, r.reward.instance, r.last, r.last, 0, 20, 80, 80, r.reward.item));
    return tl;
}

FrameScript revealLast(const RevealRow& r) {
    FrameScript s;
    if (!r.reward.instance.empty()) s.rewards = {r.reward};
    if (!r.clueFlag.empty()) s.setFlags = {r.clueFlag};
    return s;
}

}  // namespace

void registerLocks(rt::Registry& registry) {
    tpl::registerFaces(registry, kDialClass, 16, 60, 60, kDial);

    // Dial locks and their twins.
    for (const auto& l : kLocks) {
        const int dials = static_cast<int>(l.answers.size());
        auto desc = std::make_shared<tpl::DialLockDesc>(
            tpl::standardDialLock(l.answers, l.clue, l.solved, {{"pt1", l.reward, l.item}}));
        addMember<tpl::DialLock>(registry, l.cls, desc, lockTimeline(dials, Form::Live, l.item));
        FrameScript last;
        last.rewards = {{"pt1", l.reward, l.item}};
        auto twin = twinOf({{{l.solved}, atFrame(4)}}, {{4, last}});
        twin->captions = wordTable().frames("dial lock twin");
        addTwin(registry, l.twin, twin, lockTimeline(dials, Form::Copy, l.item));
    }

    // Click-to-reveal close-ups and their twins.
    for (const auto& r : kReveals) {
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal(r.coverFlag, r.last, revealLast(r), r.animated, r.onAt));
        addMember<tpl::ClickReveal>(registry, r.cls, desc, revealTimeline(r, Form::Live));
        auto twin = twinOf({{{r.coverFlag}, atFrame(r.last)}}, {{r.last, revealLast(r)}});
        twin->captions = StateWords{{1, wordsOf("reveal twin", 1)}, {r.last, wordsOf("reveal twin", r.last)}};
        addTwin(registry, r.twin, twin, revealTimeline(r, Form::Copy));
    }
}

const std::vector<CloseUpClip>& lockClips() {
    static const std::vector<CloseUpClip> out = [] {
        std::vector<CloseUpClip> v;
        for (const auto& l : kLocks) v.push_back({l.cls, l.cls, l.closeUp});
        for (const auto& r : kReveals) v.push_back({r.cls, r.cls, r.closeUp});
        return v;
    }();
    return out;
}

}  // namespace game1
