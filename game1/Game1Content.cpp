// Game 1's content: its close-up clips as members of the template's clip families (dial
// locks, swap puzzles, click-to-reveal, drop targets, state twins), its own clips (tap,
// flowers count, escape door), the pictures and pick-ups of its views and close-ups, the
// item panel pages, and the drop table whose targets those clips are.
//
// Layout (game coordinates, stage 1024 x 600; the bar stands at x 0..100 on the left, the
// drag box covers the stage from (5, 5) to (1019, 595)):
//  - every close-up clip stands at kCloseUp (560, 300), well inside the drag box and clear
//    of the bar, the arrows and the standard buttons; drop targets are reached by dragging
//    from the bar to the right;
//  - a room view is four columns of three stations (Game1Tables: stationArea): a hotspot
//    along the top of each, and under it the room view's copy of its close-up (a state twin,
//    scaled down, its state in words as its caption) or the picture of the item lying there
//    (tw, ts, dp); the plant `pm` lies under its hotspot m6, which covers it whole;
//  - the exit button dm stands at the bottom left under the bar, on every room view and
//    close-up but not on the escape frame, far from the item panel's close button.
//
// Looks for the player: what a thing is in words (close-up titles and hotspot captions come
// from Game1Tables, items' names from the config), every dial, tile, cover, pick-up and
// button a control (dimmed while it takes no input), solved locks and opened boxes done.
// The room views' copies are built from the same tables in their picture form: words in
// their looks instead of captions, no controls, since they take no input.
#include "game1/Game1Content.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "game1/Game1Tables.h"
#include "game1/NHouseMc1.h"
#include "game1/Timeline_277.h"
#include "game1/plimgbfm_44.h"
#include "game1/plimythnkjm_294.h"
#include "template/families/ClickReveal.h"
#include "template/families/DialLock.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/PlayOnce.h"
#include "template/families/StateTwin.h"
#include "template/families/SwapPuzzle.h"
#include "template/families/Symbol224copy_170.h"
#include "template/room/RoomClasses.h"

namespace game1 {

namespace {

using tpl::atFrame;
using tpl::atLabel;
using tpl::ChildRule;
using tpl::FlagClipSpec;
using tpl::FrameScript;
using tpl::Reward;

constexpr double kCloseUpX = 560, kCloseUpY = 300;
constexpr rt::Colour kLock = 0xFF8090A0, kDial = 0xFFE8E8F0, kItem = 0xFFF0E0A0, kProp = 0xFFB08860,
                     kCover = 0xFF907050, kClue = 0xFFFFFFD0, kTile = 0xFFD0E0F0;

// Close-up frame of label "fN".
int closeUp(int n) { return n + 4; }

// What a clip is built as: the live clip of a close-up, or its picture in a room view.
enum class Form { Live, Copy };

// A part a player uses in the close-up (a cover, a pick-up, a knob): a control with its
// caption; in a room view's copy, a picture with the same words in its look.
rt::Placement part(Form form, const std::string& name, int from, int to, double x, double y, double w, double h,
                   rt::Colour fill, const std::string& words) {
    if (form == Form::Live) return tpl::placeControl(name, from, to, x, y, w, h, fill, words);
    return tpl::placeBox(name, from, to, x, y, w, h, fill, words);
}

// A reward's picture: the item's name from the config.
rt::Placement reward(Form form, const std::string& name, int from, int to, double x, double y, double w, double h,
                     int item) {
    return part(form, name, from, to, x, y, w, h, kItem, config().itemName(item));
}

using tpl::words;

const char* const kDialClass = "G1Dial";         // 16 faces: every answer of game 1 fits
const char* const kRoundTileClass = "G1RoundTile";  // six faces
const char* const kOvalTileClass = "G1OvalTile";    // thirteen faces
const char* const kSlotClass = "G1ShapeSlot";       // 1 empty, 2 filled
const char* const kKnobClass = "G1TapKnob";         // the tap's knob w1: 1 off, 2..4 turning on
const char* const kHandleClass = "G1TapHandle";     // the tap's handle w2: 1 on, 2..5 turning off

NHouseMc1* game1Of(tpl::FamilyHost& g) { return dynamic_cast<NHouseMc1*>(&g); }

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
    {"_87ukymhj_279", "dfdxvxvxcv_237", 6, {8, 6, 10, 4, 11}, "num_64829_seen", "num_64829_used", "opener_taken", 3},
    {"plimuikmj_282", "fghgfjj_210", 9, {4, 6, 3, 7, 5}, "length_seen", "length_used", "weight_taken1", 5},
    {"_87ukyjil_288", "fghfghfgj_89", 15, {10, 2, 5, 8, 6, 14, 10, 4}, "num_alpha_seen", "num_alpha_used",
     "bell_taken2", 9},
    {"plimijkm_292", "plimweegdfgfdh_102", 21, {2, 4, 1, 3}, "bell_angle_seen", "bell_angle_used", "knife_taken", 11},
    {"plimkuhjm_299", "gfjghjjh_266", 28, {7, 6, 8, 5}, "springs_num_seen", "springs_num_used", "rose_taken", 15},
    {"plimu7ykji_300", "plimwedrewfsf_173", 29, {3, 1, 4, 2}, "round_colours_seen", "round_colours_used",
     "blue_taken", 16},
    {"plimujykm_301", "fgchgjnvn_216", 30, {3, 2, 4, 1}, "designs_seen", "designs_used", "red_taken", 17},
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
    tl.frameLooks[1] = {words("locked", -w / 2, -96, w, 24, 16)};
    tl.frameLooks[2] = {words("opening", -w / 2, -96, w, 24, 16)};
    tl.frameLooks[4] = {rt::box(-w / 2, -100, w, 200, 0xFFA0C0A0), words("open", -w / 2, -96, w, 24, 16)};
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
    std::string what;       // the cover, in the player's words
    std::string coverFlag;
    int last;               // the uncovered frame
    bool animated;
    int onAt;               // animated: the frame that switches input on
    Reward reward;          // instance "" when the reveal is a clue
    std::string clueFlag;   // set by the uncovered frame
    std::string clueText;
};

const std::vector<RevealRow> kReveals = {
    {"plimukmyji_283", "plimtfhgfhgjgj_214", 10, "Basin", "basin_click", 2, false, 0, {"pt", "weight_taken2", 6}, "", ""},
    {"plimiukj_284", "plimjgjkhjl_84", 11, "Sofa", "sofa_click", 2, false, 0, {"pt", "weight_taken3", 7}, "", ""},
    {"plimu7tkyjki_285", "dfgdhfjgfj_87", 12, "Step", "step_click", 2, false, 0, {"pt", "weight_taken4", 8}, "", ""},
    {"plimroommm_287", "plimsfddxfdg_201", 14, "Cloth", "cloth_click", 2, false, 0, {}, "num_alpha_seen",
     "10 2 5 8 6 14 10 4"},
    {"plimumjk_289", "dtryfhjfgj_259", 16, "Leaves", "leaves_click", 2, false, 0, {"pt1", "bell_taken3", 9}, "", ""},
    {"plimyutikl_297", "plimsfdgfh_273", 26, "Board", "board_click", 7, true, 6, {"pt", "paper_taken", 13}, "", ""},
};

// Placement table of a reveal: the cover w1 (240 x 160) on frame 1, which says what to tap;
// the reward (80 x 80) on the uncovered frame, at the middle. Uncovered, it shows it is done.
rt::Timeline revealTimeline(const RevealRow& r, Form form) {
    rt::Timeline tl;
    tl.frames = r.last;
    tl.autoplay = false;
    tl.doneFrom = r.last;
    tl.look = {rt::box(-150, -100, 300, 200, kProp)};
    tl.frameLooks[2] = {words(r.what + ": open", -150, -98, 300, 24, 16)};
    if (!r.clueText.empty()) tl.frameLooks[r.last] = tpl::labelledBox(280, 100, kClue, r.clueText, 18);
    tl.placements.push_back(part(form, "w1", 1, 1, 0, 0, 240, 160, kCover, r.what + ": tap to open"));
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

// ------------------------------------------------------------------ drop targets and props

// The tap: knob w1 and water ww over the basin, the handle w2 and the wet towel pt on the
// soaked frame 35.
rt::Timeline tapTimeline(Form form) {
    rt::Timeline tl;
    tl.frames = 35;
    tl.autoplay = false;
    tl.labels = {{"s1", 6}, {"s2", 7}, {"s3", 35}};
    tl.look = {rt::box(-160, -110, 320, 220, kProp)};
    tl.frameLooks[1] = {words("water off", -160, 86, 320, 22, 14)};
    tl.frameLooks[2] = {words("water starts", -160, 86, 320, 22, 14)};
    tl.frameLooks[6] = {words("water running", -160, 86, 320, 22, 14)};
    tl.frameLooks[7] = {words("towel soaking", -160, 86, 320, 22, 14)};
    tl.frameLooks[35] = {words("towel soaked", -160, 86, 320, 22, 14)};
    rt::Placement knob = rt::place(kKnobClass, "w1", 1, 35, -90, -50);
    rt::Placement handle = rt::place(kHandleClass, "w2", 35, 35, 90, -50);
    if (form == Form::Live) {
        knob.caption = "Turn on";
        handle.caption = "Turn off";
        knob.control = handle.control = true;
    }
    tl.placements.push_back(knob);
    tl.placements.push_back(tpl::placeBox("ww", 2, 35, 0, 0, 60, 100, 0xFF80B0FF, "water"));
    tl.placements.push_back(handle);
    tl.placements.push_back(reward(form, "pt", 35, 35, 0, 60, 90, 50, 2));
    return tl;
}

// A drop target's timeline: `frames` frames, `labels`, what goes on it along its top, the
// state in words along its bottom from each listed frame on; done from `doneFrom` (0: never).
rt::Timeline targetTimeline(int frames, double w, double h, std::vector<std::pair<std::string, int>> labels = {},
                            std::map<int, std::string> frameTexts = {}, int doneFrom = 0, const std::string& hint = "") {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.doneFrom = doneFrom;
    tl.labels = std::move(labels);
    tl.look = {rt::box(-w / 2, -h / 2, w, h, kProp)};
    for (auto& [f, text] : frameTexts) tl.frameLooks[f] = {words(text, -w / 2, h / 2 - 40, w, 36, 18)};
    // The hint asks for what the target takes only until the target is done.
    if (!hint.empty()) {
        tl.frameLooks.try_emplace(1);
        if (doneFrom > 1 && !tl.frameLooks.count(doneFrom))
            tl.frameLooks[doneFrom] = std::prev(tl.frameLooks.upper_bound(doneFrom))->second;
        for (auto& [f, look] : tl.frameLooks)
            if (doneFrom <= 0 || f < doneFrom) look.push_back(words(hint, -w / 2, -h / 2 + 4, w, 28, 18));
    }
    return tl;
}

std::shared_ptr<FlagClipSpec> openerBoxSpec() {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{{"opener_hitted"}, atFrame(35)}};
    s->frames[2].inputOff = true;
    s->frames[34].inputOn = true;
    s->frames[35].stop = true;
    s->frames[35].rewards = {{"pt1", "green_taken", 4}};
    return s;
}

// The scale takes the weights 8, 7, 6, 5 in turn; its still labels after each move are
// w2, w4, w6 and w8 (the bell).
const std::vector<std::pair<std::string, int>> kScaleLabels = {{"w1", 2}, {"w2", 5},  {"w3", 6},  {"w4", 9},
                                                               {"w5", 10}, {"w6", 13}, {"w7", 14}, {"w8", 18}};

std::shared_ptr<FlagClipSpec> scaleSpec(bool twin) {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{{"weight_hitted1"}, atLabel("w8")},
                   {{"weight_hitted2"}, atLabel("w6")},
                   {{"weight_hitted3"}, atLabel("w4")},
                   {{"weight_hitted4"}, atLabel("w2")}};
    if (!twin) {
        s->frames[5].stop = true;
        s->frames[9].stop = true;
        s->frames[13].stop = true;
    }
    s->frames[18].stop = true;
    s->frames[18].rewards = {{"pt1", "bell_taken1", 9}};
    return s;
}

std::shared_ptr<FlagClipSpec> holderSpec(bool twin) {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{{"bell_hitted4"}, atFrame(12)},
                   {{"bell_hitted3"}, atFrame(4)},
                   {{"bell_hitted2"}, atFrame(3)},
                   {{"bell_hitted1"}, atFrame(2)}};
    if (!twin) {
        s->frames[5].inputOff = true;
        s->frames[11].inputOn = true;
    }
    s->frames[12].stop = true;
    s->frames[12].setFlags = {"bell_angle_seen"};
    s->frames[12].rewards = {{"pt", "fishfood_taken", 10}};
    return s;
}

struct PassiveRow {
    std::string instance, cls;
    int closeUp;
    int frames;
    std::string hitFlag, clueFlag, clueText;
    int offAt, onAt;  // 0: none
    int restoreTo;
    std::string zone;  // child serving as the drop zone ("" for the clip itself)
    int item;          // the item it takes (its words say so)
};

const std::vector<PassiveRow> kPassive = {
    {"tbx", "dfgfdhhgh_81", 5, 5, "wet_towel_hitted", "num_64829_seen", "8 6 10 4 11", 2, 5, 5, "tb", 2},
    {"ctx", "plimfxdxgfh_245", 8, 2, "green_hitted", "length_seen", "4 6 3 7 5", 0, 0, 2, "", 4},
    {"fbx", "fjgjghjgh_225", 20, 105, "fishfood_hitted", "round_colours_seen", "3 1 4 2", 2, 104, 105, "", 10},
    {"kbx", "fghgfhfg_110", 22, 3, "knife_hitted", "springs_num_seen", "7 6 8 5", 2, 3, 3, "", 11},
};

std::shared_ptr<FlagClipSpec> passiveSpec(const PassiveRow& r) {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{{r.hitFlag}, atFrame(r.restoreTo)}};
    s->frames[2].setFlags = {r.clueFlag};
    if (r.offAt) s->frames[r.offAt].inputOff = true;
    if (r.onAt) s->frames[r.onAt].inputOn = true;
    s->frames[r.frames].stop = true;
    return s;
}

// ------------------------------------------------------------------ swap puzzles

// The circular puzzle: eight spokes of five tiles (5s+1 at the rim .. 5s+5 next to the
// centre) around the centre tile 41.
std::vector<std::vector<int>> roundNeighbours() {
    std::vector<std::vector<int>> n(42);
    auto id = [](int spoke, int ring) { return 5 * spoke + ring; };  // spoke 0..7, ring 1..5
    for (int s = 0; s < 8; ++s) {
        for (int r = 1; r <= 5; ++r) {
            auto& list = n[static_cast<std::size_t>(id(s, r))];
            if (r > 1) list.push_back(id(s, r - 1));
            if (r < 5) list.push_back(id(s, r + 1));
            list.push_back(id((s + 7) % 8, r));
            list.push_back(id((s + 1) % 8, r));
            if (r == 5) list.push_back(41);
        }
    }
    n[41] = {5, 10, 15, 20, 25, 30, 35, 40};
    return n;
}

std::vector<int> roundStartFaces() {
    std::vector<int> f(42, 6);
    f[0] = 0;
    for (int k = 1; k <= 5; ++k) f[static_cast<std::size_t>(k)] = 6 - k;
    return f;
}

// Placement table of the circular puzzle's tiles (28 x 28, so that the diagonal spokes'
// tiles stand apart too): spoke s (0 at the top, then clockwise every 45 degrees), ring r at
// radius 50 + (5 - r) * 42; the centre tile at (0, 0).
rt::Point roundTilePos(int k) {
    if (k == 41) return {0, 0};
    const int s = (k - 1) / 5, r = (k - 1) % 5 + 1;
    const double radius = 50 + (5 - r) * 42;
    const double a = (s * 45.0 - 90.0) * std::numbers::pi / 180.0;
    return {std::round(radius * std::cos(a)), std::round(radius * std::sin(a))};
}

rt::Timeline roundTimeline(Form form) {
    rt::Timeline tl;
    tl.frames = 4;
    tl.autoplay = false;
    tl.doneFrom = 4;
    tl.look = {rt::ellipse(-240, -240, 480, 480, 0xFF607080)};
    if (form == Form::Live) tl.frameLooks[4] = {words("solved", -60, 50, 120, 22, 16)};
    for (int k = 1; k <= 41; ++k) {
        rt::Point p = roundTilePos(k);
        rt::Placement tile = rt::place(kRoundTileClass, "m" + std::to_string(k), 1, 3, p.x, p.y);
        tile.control = form == Form::Live;
        tl.placements.push_back(tile);
    }
    tl.placements.push_back(reward(form, "pt", 4, 4, 0, 0, 80, 80, 14));
    return tl;
}

std::shared_ptr<tpl::SwapPuzzleSpec> roundSpec() {
    auto s = std::make_shared<tpl::SwapPuzzleSpec>();
    s->clip.restores = {{{"round_puzzle_used"}, atFrame(4)}};
    s->clip.frames[2].inputOff = true;
    s->clip.frames[3].inputOn = true;
    s->clip.frames[4].stop = true;
    s->clip.frames[4].rewards = {{"pt", "peacockgreen_taken", 14}};
    s->tiles = 41;
    s->startFaces = roundStartFaces();
    s->neighbours = roundNeighbours();
    s->goal = {{6, 5}, {15, 1}, {18, 3}, {29, 2}, {37, 4}};
    s->gates = {"round_puzzle_seen"};
    s->solvedFlag = "round_puzzle_used";
    s->onSolve = [](tpl::FamilyHost& g) {
        if (auto* n = game1Of(g)) n->boat_used_fun();
    };
    s->solveFrom = 2;
    s->tileFrame = 1;
    return s;
}

std::shared_ptr<FlagClipSpec> roundTwinSpec() {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{{"round_puzzle_used"}, atFrame(4)}};
    const auto faces = roundStartFaces();
    for (int k = 1; k <= 41; ++k)
        s->frames[1].children.push_back({"m" + std::to_string(k), {}, false, false, faces[static_cast<std::size_t>(k)]});
    s->frames[4].stop = true;
    s->frames[4].rewards = {{"pt", "peacockgreen_taken", 14}};
    return s;
}

// The oval puzzle's neighbour lists (not symmetric: 8 lists 7, 7 does not list 8).
const std::vector<std::vector<int>> kOvalNeighbours = {
    {},           {2},       {1, 6, 3, 7}, {2, 4},   {3, 5, 7, 8}, {4},      {2, 9},
    {2, 4, 9, 11}, {7, 4, 11}, {6, 7, 12, 10}, {9, 11}, {7, 8, 10, 13}, {9}, {11},
};
const std::vector<int> kOvalGoal = {5, 13, 3, 8, 6, 1, 2, 12, 9, 7, 11, 10, 4};

// Placement table of the oval puzzle: the four shape slots r1..r4 (80 x 80) in a row on the
// board of frame 1; the 13 tiles (56 x 56) on frames 2..6: tiles 1..5 along the top, 6..8 and
// 9..11 in the middle rows, 12 and 13 at the bottom.
const std::vector<rt::Point> kOvalTilePos = {
    {0, 0},      {-180, -120}, {-90, -120}, {0, -120}, {90, -120}, {180, -120}, {-135, -40},
    {0, -40},    {135, -40},   {-90, 40},   {0, 40},   {90, 40},   {-90, 120},  {90, 120},
};

// The shape slots r1..r4 say which piece each takes.
const char* const kSlotPieces[] = {"", "Red", "Blue", "Rose", "Peacock green"};

rt::Timeline ovalTimeline(Form form) {
    rt::Timeline tl;
    tl.frames = 6;
    tl.autoplay = false;
    tl.doneFrom = 3;
    tl.frameLooks[1] = {rt::ellipse(-230, -110, 460, 220, 0xFF705080), words("four pieces go here", -100, -100, 200, 22, 14)};
    tl.frameLooks[2] = {rt::ellipse(-250, -170, 500, 340, 0xFF705080)};
    if (form == Form::Live) tl.frameLooks[3] = {rt::ellipse(-250, -170, 500, 340, 0xFF90A070), words("solved", -60, 146, 120, 22, 16)};
    for (int i = 1; i <= 4; ++i) {
        rt::Placement slot = rt::place(kSlotClass, "r" + std::to_string(i), 1, 1, -150 + (i - 1) * 100, 10);
        if (form == Form::Live) slot.caption = kSlotPieces[i];
        tl.placements.push_back(slot);
    }
    for (int k = 1; k <= 13; ++k) {
        const rt::Point p = kOvalTilePos[static_cast<std::size_t>(k)];
        rt::Placement tile = rt::place(kOvalTileClass, "m" + std::to_string(k), 2, 6, p.x, p.y);
        tile.control = form == Form::Live;
        tl.placements.push_back(tile);
    }
    return tl;
}

std::vector<ChildRule> ovalSlotRules() {
    std::vector<ChildRule> r;
    for (int i = 1; i <= 4; ++i) r.push_back({"r" + std::to_string(i), {"shape_hitted" + std::to_string(i)}, false, false, 2});
    return r;
}

std::shared_ptr<tpl::SwapPuzzleSpec> ovalSpec() {
    auto s = std::make_shared<tpl::SwapPuzzleSpec>();
    s->clip.restores = {{{"oval_puzzle_used"}, atFrame(6)}, {{"all_shapes_hit"}, atFrame(2)}};
    s->clip.afterRestore = ovalSlotRules();
    s->clip.frames[3].inputOff = true;
    // The escape: the game's input stays off until the door switches it on.
    s->clip.frames[6].stop = true;
    s->clip.frames[6].gameGoto = "f32";
    s->tiles = 13;
    s->startFaces = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    s->neighbours = kOvalNeighbours;
    for (int k = 1; k <= 13; ++k) s->goal[k] = kOvalGoal[static_cast<std::size_t>(k - 1)];
    s->gates = {"oval_puzzle_seen"};
    s->solvedFlag = "oval_puzzle_used";
    s->onSolve = [](tpl::FamilyHost& g) {
        if (auto* n = game1Of(g)) n->paper_used_fun();
    };
    s->solveFrom = 3;
    s->tileFrame = 2;
    return s;
}

std::shared_ptr<FlagClipSpec> ovalTwinSpec() {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{{"oval_puzzle_used"}, atFrame(6)}, {{"all_shapes_hit"}, atFrame(2)}};
    s->afterRestore = ovalSlotRules();
    s->frames[2].stop = true;
    for (int k = 1; k <= 13; ++k) s->frames[2].children.push_back({"m" + std::to_string(k), {}, false, false, k});
    s->frames[6].stop = true;
    return s;
}

// After each coloured piece: with all four on the oval, the board turns into the puzzle.
void allShapesCheck(tpl::RoomGame& g) {
    for (int i = 1; i <= 4; ++i)
        if (!g.flag("shape_hitted" + std::to_string(i))) return;
    g.setFlag("all_shapes_hit", true);
    if (rt::Clip* pzx = g.path("pzx")) pzx->gotoAndStop(2);
}

// ------------------------------------------------------------------ registration helpers

using tpl::addMember;
using tpl::addTwin;
using tpl::twinOf;

// ------------------------------------------------------------------ room placements

// A state twin's caption: its state in one or two words, from each listed frame on.
using StateWords = std::map<int, std::string>;

struct TwinPlace {
    std::string cls;      // also the instance name
    std::string hotspot;  // the hotspot whose station holds it, under the hotspot
    double scale;
};

// Placement table of the state twins: each stands in the station of the hotspot that opens
// its close-up, scaled to fit under the hotspot.
const std::vector<TwinPlace> kTwinPlaces = {
    {"dfgdgfdggffg_113", "m1", 0.2},    {"fghfghfgj_89", "m2", 0.25},        {"plimweegdfgfdh_102", "m3", 0.45},
    {"dfgdhfjgfj_87", "m4", 0.48},      {"plimjgjkhjl_84", "m7", 0.48},
    {"plimsfddxfdg_201", "m10", 0.48},  {"fghgfjj_210", "m11", 0.37},         {"plimwedrewfsf_173", "m12", 0.45},
    {"fgchgjnvn_216", "m14", 0.45},     {"dfdgdffh_180", "m15", 0.45},        {"plimtfhgfhgjgj_214", "m16", 0.48},
    {"dtryfhjfgj_259", "m18", 0.48},    {"plimvcxcvvjv_235", "m19", 0.5},     {"plimyfuhjgjghjhj_251", "m20", 0.48},
    {"gfjghjjh_266", "m21", 0.45},      {"plimsfsddghfhh_254", "m24", 0.48},  {"dfdxvxvxcv_237", "m25", 0.37},
    {"asfsfdf_261", "m26", 0.38},       {"plimsfdgfh_273", "m27", 0.42},
};

// The pictures of items lying in a room view, under the hotspot of the close-up they lie in.
struct PicturePlace {
    std::string name, hotspot;
    int item;
};
const std::vector<PicturePlace> kPictures = {{"tw", "m17", 1}, {"ts", "m13", 12}, {"dp", "m28", kBell}};

const tpl::HotspotRow& hotspotRow(const std::string& name) {
    for (const auto& h : config().hotspots)
        if (h.name == name) return h;
    throw std::logic_error("game 1 has no hotspot " + name);
}

// The middle of the part of a hotspot's station under its strip.
rt::Point underStrip(const std::string& hotspot) {
    const rt::Rect& strip = *hotspotRow(hotspot).area;
    const double bottom = strip.y >= stationArea(0, 2).y ? stationArea(0, 2).bottom() : strip.y + stationArea(0, 0).h;
    return {strip.x + strip.w / 2, (strip.bottom() + bottom) / 2};
}

int viewFrame(const std::string& view) { return view == "main" ? 4 : view == "f1" ? 5 : 6; }

}  // namespace

// ------------------------------------------------------------------ plug-in points

void registerContentClasses(rt::Registry& registry) {
    tpl::registerFaces(registry, kDialClass, 16, 60, 60, kDial);
    tpl::registerTiles(registry, kRoundTileClass, 6, 28, 28, kTile);
    tpl::registerTiles(registry, kOvalTileClass, 13, 56, 56, kTile);
    {
        rt::Timeline slot;
        slot.frames = 2;
        slot.autoplay = false;
        slot.frameLooks[1] = {rt::box(-40, -40, 80, 80, 0xFF504060)};
        slot.frameLooks[2] = {rt::box(-40, -40, 80, 80, 0xFFE0A0E0), words("placed", -40, 14, 80, 22, 14)};
        registry.addPlain(kSlotClass, slot);
    }
    {
        rt::Timeline knob;
        knob.frames = 4;
        knob.autoplay = false;
        knob.frameLooks[1] = {rt::box(-40, -22, 80, 44, 0xFFC0C0C0)};
        knob.frameLooks[2] = {rt::box(-40, -22, 80, 44, 0xFF909090)};
        knob.frameLooks[4] = {rt::box(-40, -22, 80, 44, 0xFF909090)};
        registry.add<tpl::PlayOnce>(kKnobClass, knob);
        rt::Timeline handle;
        handle.frames = 5;
        handle.autoplay = false;
        handle.frameLooks[1] = {rt::box(-40, -22, 80, 44, 0xFFC0C0C0)};
        handle.frameLooks[2] = {rt::box(-40, -22, 80, 44, 0xFF909090)};
        handle.frameLooks[5] = {rt::box(-40, -22, 80, 44, 0xFF909090)};
        registry.add<tpl::PlayOnce>(kHandleClass, handle);
    }

    // Dial locks and their twins.
    for (const auto& l : kLocks) {
        const int dials = static_cast<int>(l.answers.size());
        auto desc = std::make_shared<tpl::DialLockSpec>(
            tpl::standardDialLock(l.answers, l.clue, l.solved, {{"pt1", l.reward, l.item}}));
        addMember<tpl::DialLock>(registry, l.cls, desc, lockTimeline(dials, Form::Live, l.item));
        FrameScript last;
        last.rewards = {{"pt1", l.reward, l.item}};
        auto twin = twinOf({{{l.solved}, atFrame(4)}}, {{4, last}});
        twin->captions = StateWords{{1, "locked"}, {4, "open"}};
        addTwin(registry, l.twin, twin, lockTimeline(dials, Form::Copy, l.item));
    }

    // Click-to-reveal close-ups and their twins.
    for (const auto& r : kReveals) {
        auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal(r.coverFlag, r.last, revealLast(r), r.animated, r.onAt));
        addMember<tpl::ClickReveal>(registry, r.cls, desc, revealTimeline(r, Form::Live));
        auto twin = twinOf({{{r.coverFlag}, atFrame(r.last)}}, {{r.last, revealLast(r)}});
        twin->captions = StateWords{{1, "closed"}, {r.last, "open"}};
        addTwin(registry, r.twin, twin, revealTimeline(r, Form::Copy));
    }

    // The item panel pages of the boat (page 2) and the paper (page 3): the item's name, and a
    // cover over the clue.
    {
        auto page = [&](const std::string& cls, int item, const std::string& coverFlag, const std::string& clueFlag,
                        const std::string& clueText) {
            FrameScript s;
            s.setFlags = {clueFlag};
            auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal(coverFlag, 2, s));
            const std::string name = config().itemName(item);
            rt::Timeline tl;
            tl.frames = 2;
            tl.autoplay = false;
            tl.look = {words(name, -250, -140, 0, 40, 26)};
            tl.frameLooks[2] = tpl::labelledBox(440, 200, kClue, clueText, 18);
            tl.frameLooks[2].front().y += 40;
            tl.frameLooks[2].back().y += 40;
            tl.placements.push_back(tpl::placeControl("w1", 1, 1, 0, 40, 440, 200, kCover, "Tap to look closer"));
            addMember<tpl::ClickReveal>(registry, cls, desc, tl);
        };
        page("feghrtjkm_128", kBoat, "boat_click", "round_puzzle_seen", "6:5  15:1  18:3  29:2  37:4");
        page("fhmnj_130", kPaper, "paper_click", "oval_puzzle_seen", "5 13 3 8 6 1 2 12 9 7 11 10 4");
    }

    // The tap and its twin.
    registry.add<Timeline_277>("Timeline_277", tapTimeline(Form::Live));
    {
        FrameScript s3;
        s3.children = {{"pt", {"wet_towel_taken"}, true, false, 0},
                       {"ww", {"wet_towel_taken", "tap_off"}, true, false, 0},
                       {"w2", {"wet_towel_taken", "tap_off"}, false, false, 5}};
        auto twin = twinOf({{{"towel_hitted"}, atLabel("s3")}, {{"tap_on"}, atLabel("s1")}}, {{35, s3}});
        twin->afterRestore = {{"w1", {"tap_on"}, false, false, 4}};
        twin->captions = StateWords{{1, "off"}, {6, "running"}, {35, "towel soaked"}};
        addTwin(registry, "dfdgdffh_180", twin, tapTimeline(Form::Copy));
    }

    // The opener box and its twin: the green item pt1 on the open frame 35.
    {
        auto box = [](Form form) {
            auto tl = targetTimeline(35, 260, 200, {}, {{1, "shut"}, {2, "opening"}, {35, "open"}}, 35,
                                     config().itemName(3) + " opens it");
            tl.placements.push_back(reward(form, "pt1", 35, 35, 0, 0, 80, 80, 4));
            return tl;
        };
        addMember<tpl::DropTarget>(registry, "plimSymbol48_280", openerBoxSpec(), box(Form::Live));
        FrameScript last;
        last.rewards = {{"pt1", "green_taken", 4}};
        auto twin = twinOf({{{"opener_hitted"}, atFrame(35)}}, {{35, last}});
        twin->captions = StateWords{{1, "shut"}, {35, "open"}};
        addTwin(registry, "plimvcxcvvjv_235", twin, box(Form::Copy));
    }

    // The scale and its twin: the bell pt1 on its last frame.
    {
        const StateWords weights = {{1, "empty"}, {5, "1 weight"}, {9, "2 weights"}, {13, "3 weights"}, {18, "4 weights"}};
        auto scale = [&](Form form) {
            auto tl = targetTimeline(18, 300, 200, kScaleLabels, weights, 18, "Weights go here");
            tl.placements.push_back(reward(form, "pt1", 18, 18, 0, -20, 70, 70, kBell));
            return tl;
        };
        addMember<tpl::DropTarget>(registry, "_8kjil_286", scaleSpec(false), scale(Form::Live));
        auto twin = scaleSpec(true);
        twin->captions = weights;
        addTwin(registry, "plimyfuhjgjghjhj_251", twin, scale(Form::Copy));
    }

    // The bell holder and its twin: the fish food pt on the finished frame 12.
    {
        const StateWords bells = {{1, "no bell"}, {2, "1 bell"}, {3, "2 bells"}, {4, "3 bells"}, {5, "4 bells"}};
        auto holder = [&](Form form) {
            auto tl = targetTimeline(12, 300, 200, {}, bells, 12, "Bells go here");
            tl.frameLooks[12] = {words("angle: 2 4 1 3", -150, 60, 300, 36, 18)};
            tl.placements.push_back(reward(form, "pt", 12, 12, 0, -20, 70, 70, 10));
            return tl;
        };
        addMember<tpl::DropTarget>(registry, "_8ikl_290", holderSpec(false), holder(Form::Live));
        auto twin = holderSpec(true);
        twin->captions = bells;
        addTwin(registry, "plimsfsddghfhh_254", twin, holder(Form::Copy));
    }

    // The passive drop targets: each shows its clue from frame 2 on, and is done once played.
    for (const auto& r : kPassive) {
        rt::Timeline tl = targetTimeline(r.frames, 260, 180, {}, {}, r.frames);
        // The drop zone asks for its item until the item is put there, then says it was.
        const std::string item = config().itemName(r.item);
        const std::string hint = item + " goes here";
        if (r.zone.empty()) {
            tl.frameLooks[1] = {words(hint, -130, -86, 260, 30, 18)};
        } else {
            tl.placements.push_back(tpl::placeBox(r.zone, 1, 1, 0, 30, 160, 60, kCover, hint));
            tl.placements.push_back(tpl::placeBox(r.zone, 2, r.frames, 0, 30, 160, 60, kCover, item + " put here"));
        }
        tl.frameLooks[2] = tpl::labelledBox(200, 60, kClue, r.clueText, 18);
        for (auto& shape : tl.frameLooks[2]) shape.y -= 35;  // above the drop zone
        addMember<tpl::DropTarget>(registry, r.cls, passiveSpec(r), tl);
    }

    // The flowers count and its twin: two targets d1 and d2 (100 x 100).
    {
        auto flowers = [](Form form) {
            rt::Timeline tl = targetTimeline(4, 360, 220, {}, {{2, "solving"}, {4, "designs: 3 2 4 1"}}, 4);
            tl.placements.push_back(part(form, "d1", 1, 1, -80, 0, 100, 100, 0xFFFFB0C0, "Flower A"));
            tl.placements.push_back(part(form, "d2", 1, 1, 80, 0, 100, 100, 0xFFB0C0FF, "Flower B"));
            return tl;
        };
        registry.add<plimythnkjm_294>("plimythnkjm_294", flowers(Form::Live));
        FrameScript last;
        last.inputOn = true;
        last.setFlags = {"designs_seen"};
        auto twin = twinOf({{{"flowers_count_used"}, atFrame(4)}}, {{4, last}});
        twin->captions = StateWords{{1, "unsolved"}, {4, "solved"}};
        addTwin(registry, "asfsfdf_261", twin, flowers(Form::Copy));
    }

    // The swap puzzles and their twins.
    addMember<tpl::SwapPuzzle>(registry, "plim87ikj_298", roundSpec(), roundTimeline(Form::Live));
    {
        auto twin = roundTwinSpec();
        twin->captions = StateWords{{1, "unsolved"}, {4, "solved"}};
        addTwin(registry, "dfgdgfdggffg_113", twin, roundTimeline(Form::Copy));
    }
    addMember<tpl::SwapPuzzle>(registry, "rfeghtbn_302", ovalSpec(), ovalTimeline(Form::Live));
    addTwin(registry, "fgbccnvgjj_56", ovalTwinSpec(), ovalTimeline(Form::Copy));

    // The plant on "main": moved aside (frame 2) it uncovers the oval board's twin pzx.
    {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = {rt::ellipse(-30, 10, 60, 40, 0xFF906040), rt::ellipse(-55, -60, 110, 80, 0xFF40A040)};
        tl.frameLooks[2] = {rt::ellipse(35, 10, 40, 30, 0xFF906040), rt::ellipse(30, -50, 50, 70, 0xFF40A040)};
        rt::Placement twin = rt::place("fgbccnvgjj_56", "pzx", 2, 2, -20, 10);
        twin.scaleX = twin.scaleY = 0.2;
        tl.placements.push_back(twin);
        addTwin(registry, "plimi7hukjmi_55", twinOf({{{"plant_click"}, atFrame(2)}}, {}), tl);
    }

    // The escape door and the exit button.
    {
        rt::Timeline door = targetTimeline(plimgbfm_44::kLastFrame, 300, 400, {}, {{1, "shut"}, {2, "opening"}, {19, "open"}},
                                           plimgbfm_44::kLastFrame);
        registry.add<plimgbfm_44>("plimgbfm_44", door);
        rt::Timeline exit;
        exit.placements.push_back(tpl::placeControl("dm", 1, 1, 0, 0, 80, 44, 0xFFE08080, tpl::standardCaption("dm")));
        registry.add<tpl::Symbol224copy_170>("Symbol224copy_170", exit);
    }
}

void addContentPlacements(rt::Timeline& tl) {
    auto& pl = tl.placements;
    auto at = [&](const std::string& cls, const std::string& name, int frame) {
        pl.push_back(rt::place(cls, name, frame, frame, kCloseUpX, kCloseUpY));
    };
    // Close-up clips (frame = label number + 4), each at the middle of its close-up.
    at("Timeline_277", "tap", closeUp(4));
    at("dfgfdhhgh_81", "tbx", closeUp(5));
    at("plimSymbol48_280", "btx", closeUp(7));
    at("plimfxdxgfh_245", "ctx", closeUp(8));
    at("_8kjil_286", "bbx", closeUp(13));
    at("_8ikl_290", "ebx", closeUp(18));
    at("fjgjghjgh_225", "fbx", closeUp(20));
    at("fghgfhfg_110", "kbx", closeUp(22));
    at("plimythnkjm_294", "plimythnkjm_294", closeUp(24));
    at("plim87ikj_298", "rrx", closeUp(27));
    at("rfeghtbn_302", "pzx", closeUp(31));
    for (const auto& l : kLocks) at(l.cls, l.cls, closeUp(l.closeUp));
    for (const auto& r : kReveals) at(r.cls, r.cls, closeUp(r.closeUp));
    // The document's pick-ups: the towel on "f3", the fourth bell on "f17", the boat on "f25".
    pl.push_back(tpl::placeControl("pt", closeUp(3), closeUp(3), kCloseUpX, kCloseUpY, 120, 80, kItem, config().itemName(1)));
    pl.push_back(tpl::placeControl("pt1", closeUp(17), closeUp(17), kCloseUpX, kCloseUpY, 80, 80, kItem, config().itemName(kBell)));
    pl.push_back(tpl::placeControl("bt", closeUp(25), closeUp(25), kCloseUpX, kCloseUpY, 140, 80, kItem, config().itemName(kBoat)));
    // The flowers clue picture of "f23"; "f19" is reached by no move.
    {
        rt::Placement clue = rt::place("", "flowers_clue", closeUp(23), closeUp(23), kCloseUpX, kCloseUpY);
        clue.look = {rt::box(-160, -80, 320, 160, kClue), words("Flower A: 5 flowers", -160, -50, 320, 40, 20),
                     words("Flower B: 6 flowers", -160, 10, 320, 40, 20)};
        pl.push_back(clue);
    }
    // The escape door.
    pl.push_back(rt::place("plimgbfm_44", "drs", kEscapeFrame, kEscapeFrame, kCloseUpX, kCloseUpY));
    // Room views: the pictures of items still lying there and the state twins, each under
    // its hotspot.
    for (const auto& p : kPictures) {
        const tpl::HotspotRow& h = hotspotRow(p.hotspot);
        const rt::Point c = underStrip(p.hotspot);
        pl.push_back(tpl::placeCaptioned(p.name, viewFrame(h.view), viewFrame(h.view), c.x, c.y, 110, 60, kItem,
                                         config().itemName(p.item)));
    }
    for (const auto& t : kTwinPlaces) {
        const tpl::HotspotRow& h = hotspotRow(t.hotspot);
        const rt::Point c = underStrip(t.hotspot);
        rt::Placement p = rt::place(t.cls, t.cls, viewFrame(h.view), viewFrame(h.view), c.x, c.y);
        p.scaleX = p.scaleY = t.scale;
        pl.push_back(p);
    }
    // The plant lies under its hotspot m6, which covers it whole: it goes beneath the hotspot.
    {
        const tpl::HotspotRow& m6 = hotspotRow("m6");
        const rt::Point c = m6.area->centre();
        auto hotspot = std::find_if(pl.begin(), pl.end(), [](const rt::Placement& p) { return p.name == "m6"; });
        // Its small copy of the board behind it draws no numbers, too small to read.
        rt::Placement pm = rt::place("plimi7hukjmi_55", "pm", 4, 4, c.x, c.y + 10);
        pm.wordless = true;
        pl.insert(hotspot, pm);
    }
    // The exit button, on every room view and close-up (not on the escape frame), at the
    // bottom left under the bar.
    pl.push_back(rt::place("Symbol224copy_170", "dm", 4, 35, 50, 525));
}

void addPanelPages(rt::Timeline& panel) {
    panel.placements.push_back(rt::place("feghrtjkm_128", "feghrtjkm_128", 2, 2, 0, 0));
    panel.placements.push_back(rt::place("fhmnj_130", "fhmnj_130", 3, 3, 0, 0));
}

std::vector<tpl::DropRow> dropTable() {
    using tpl::DropEnd;
    using tpl::TargetChange;
    auto row = [](int item, std::string where, std::string hits, tpl::ClipState state, std::vector<tpl::FlagTest> flags,
                  std::string sets, TargetChange change, tpl::ClipState to) {
        tpl::DropRow r;
        r.item = item;
        r.where = std::move(where);
        r.hits = std::move(hits);
        r.state = std::move(state);
        r.flags = std::move(flags);
        r.sets = std::move(sets);
        r.change = change;
        r.to = std::move(to);
        return r;
    };
    const auto Play = TargetChange::PlayFrom;
    const auto Show = TargetChange::ShowFrame;
    std::vector<tpl::DropRow> t;
    t.push_back(row(1, "f4", "tap", atLabel("s1"), {{"towel_hitted", false}}, "towel_hitted", Play, atLabel("s2")));
    {
        auto r = row(2, "f5", "tbx/tb", atFrame(1), {{"wet_towel_hitted", false}}, "wet_towel_hitted", Play, atFrame(2));
        r.stateOf = "tbx";
        r.changeOf = "tbx";
        t.push_back(r);
    }
    t.push_back(row(3, "f7", "btx", atFrame(1), {{"opener_hitted", false}}, "opener_hitted", Play, atFrame(2)));
    t.push_back(row(4, "f8", "ctx", atFrame(1), {{"green_hitted", false}}, "green_hitted", Show, atFrame(2)));
    t.push_back(row(8, "f13", "bbx", atFrame(1), {{"weight_hitted4", false}}, "weight_hitted4", Play, atLabel("w1")));
    t.push_back(row(7, "f13", "bbx", atLabel("w2"), {{"weight_hitted4", true}, {"weight_hitted3", false}}, "weight_hitted3",
                    Play, atLabel("w3")));
    t.push_back(row(6, "f13", "bbx", atLabel("w4"), {{"weight_hitted3", true}, {"weight_hitted2", false}}, "weight_hitted2",
                    Play, atLabel("w5")));
    t.push_back(row(5, "f13", "bbx", atLabel("w6"), {{"weight_hitted2", true}, {"weight_hitted1", false}}, "weight_hitted1",
                    Play, atLabel("w7")));
    for (int b = 1; b <= 4; ++b) {
        const std::string f = "bell_hitted" + std::to_string(b);
        auto r = b < 4 ? row(kBell, "f18", "ebx", atFrame(b), {{f, false}}, f, Show, atFrame(b + 1))
                       : row(kBell, "f18", "ebx", atFrame(4), {{f, false}}, f, Play, atFrame(5));
        r.end = DropEnd::CountedOne;
        t.push_back(r);
    }
    t.push_back(row(10, "f20", "fbx", atFrame(1), {{"fishfood_hitted", false}}, "fishfood_hitted", Play, atFrame(2)));
    t.push_back(row(11, "f22", "kbx", atFrame(1), {{"knife_hitted", false}}, "knife_hitted", Play, atFrame(2)));
    // The coloured pieces, each onto its own slot of the oval: red r1, blue r2, rose r3,
    // peacock green r4.
    const std::pair<int, int> pieces[] = {{17, 1}, {16, 2}, {15, 3}, {14, 4}};
    for (const auto& [item, slot] : pieces) {
        const std::string f = "shape_hitted" + std::to_string(slot);
        auto r = row(item, "f31", "pzx", atFrame(1), {{f, false}}, f, Show, atFrame(2));
        r.changeOf = "pzx/r" + std::to_string(slot);
        r.after = allShapesCheck;
        t.push_back(r);
    }
    return t;
}

void plantWords(NHouseMc1& game) {
    if (rt::Clip* m6 = game.child("m6")) m6->caption = game.plant_click ? title("f31") : hotspotRow("m6").caption;
}

void viewEntered(NHouseMc1& game, const std::string& label) {
    auto hideIf = [&](const char* name, bool taken) {
        if (rt::Clip* c = game.child(name)) c->visible = !taken;
    };
    if (label == "main") {
        plantWords(game);
    } else if (label == "f1") {
        hideIf("ts", game.boat_taken);
        hideIf("tw", game.towel_taken);
    } else if (label == "f2") {
        hideIf("dp", game.bell_taken4);
    }
}

void closeupEntered(NHouseMc1& game, const std::string& label) {
    if (label == "f3") {
        game.armPickup(game.child("pt"), "towel_taken", 1);       // pt_fun_1
    } else if (label == "f17") {
        game.armPickup(game.child("pt1"), "bell_taken4", kBell);  // pt1_fun_2, counted
    } else if (label == "f25") {
        game.armPickup(game.child("bt"), "boat_taken", kBoat);    // bt_fun_1
    } else if (label == "f23") {
        game.flowers_count_seen = true;
    }
}

void panelPageOpening(NHouseMc1& game, int page) {
    // Opening a clue page while its puzzle is on screen starts the puzzle afresh.
    const std::string label = game.currentLabel();
    if (page == 2 && label == "f27") {
        if (auto* rrx = dynamic_cast<tpl::SwapPuzzle*>(game.child("rrx")); rrx && rrx->currentFrame() == 1) rrx->MoveFun1();
    } else if (page == 3 && label == "f31") {
        if (auto* pzx = dynamic_cast<tpl::SwapPuzzle*>(game.child("pzx")); pzx && pzx->currentFrame() == 2) pzx->MoveFun1();
    }
}

std::vector<std::pair<std::string, std::string>> miniatures() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& t : kTwinPlaces) out.emplace_back(t.cls, t.hotspot);
    return out;
}

}  // namespace game1
