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
//  - state twins and the plant stand in a strip under the hotspots of their room view
//    (y 400..540), scaled down, so they never cover a hotspot;
//  - the pictures of taken items (tw, ts, dp) stand above the hotspots (y 80);
//  - the exit button dm stands at (770, 35), beside the shell's buttons, on every room view
//    and close-up but not on the escape frame.
#include "game1/Game1Content.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "game1/Game1Tables.h"
#include "game1/NHouseMc1.h"
#include "game1/Timeline_277.h"
#include "game1/plimgbfm_44.h"
#include "game1/plimythnkjm_294.h"
#include "template/families/ClickReveal.h"
#include "template/families/DialLock.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "template/families/PlayOnce.h"
#include "template/families/StateTwin.h"
#include "template/families/SwapPuzzle.h"
#include "template/families/Symbol224copy_170.h"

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

// Placement table of a lock's children: dials d1..dN in a row 70 apart centred on the lock,
// 60 x 60; the reward pt1 (80 x 80) above them on the open frame 4.
rt::Timeline lockTimeline(int dials, const std::string& title) {
    rt::Timeline tl;
    tl.frames = 4;
    tl.autoplay = false;
    const double w = dials * 70 + 40;
    tl.frameLooks[1] = tpl::labelledBox(w, 120, kLock, "");
    tl.frameLooks[2] = tpl::labelledBox(w, 120, kLock, "opening");
    tl.frameLooks[4] = tpl::labelledBox(w, 120, 0xFFA0C0A0, "open");
    tl.look = {rt::label(title, -w / 2, -82, w, 18, 12)};
    for (int k = 1; k <= dials; ++k)
        tl.placements.push_back(rt::place(kDialClass, "d" + std::to_string(k), 1, 4, (k - 1 - (dials - 1) / 2.0) * 70, 10));
    tl.placements.push_back(tpl::placeBox("pt1", 4, 4, 0, -130, 80, 80, kItem, "item"));
    return tl;
}

// ------------------------------------------------------------------ click-to-reveal

struct RevealRow {
    std::string cls, twin;
    int closeUp;
    std::string what;       // label of the cover
    std::string coverFlag;
    int last;               // the uncovered frame
    bool animated;
    int onAt;               // animated: the frame that switches input on
    Reward reward;          // instance "" when the reveal is a clue
    std::string clueFlag;   // set by the uncovered frame
    std::string clueText;
};

const std::vector<RevealRow> kReveals = {
    {"plimukmyji_283", "plimtfhgfhgjgj_214", 10, "BASIN", "basin_click", 2, false, 0, {"pt", "weight_taken2", 6}, "", ""},
    {"plimiukj_284", "plimjgjkhjl_84", 11, "SOFA", "sofa_click", 2, false, 0, {"pt", "weight_taken3", 7}, "", ""},
    {"plimu7tkyjki_285", "dfgdhfjgfj_87", 12, "STEP", "step_click", 2, false, 0, {"pt", "weight_taken4", 8}, "", ""},
    {"plimroommm_287", "plimsfddxfdg_201", 14, "CLOTH", "cloth_click", 2, false, 0, {}, "num_alpha_seen",
     "10 2 5 8 6 14 10 4"},
    {"plimumjk_289", "dtryfhjfgj_259", 16, "LEAVES", "leaves_click", 2, false, 0, {"pt1", "bell_taken3", 9}, "", ""},
    {"plimyutikl_297", "plimsfdgfh_273", 26, "BOARD", "board_click", 7, true, 6, {"pt", "paper_taken", 13}, "", ""},
};

// Placement table of a reveal: the cover w1 (240 x 160) on frame 1; the reward (80 x 80) on
// the uncovered frame, at the middle.
rt::Timeline revealTimeline(const RevealRow& r) {
    rt::Timeline tl;
    tl.frames = r.last;
    tl.autoplay = false;
    tl.look = {rt::box(-150, -100, 300, 200, kProp)};
    tl.frameLooks[2] = {rt::label(r.what + " open", -150, -100, 300, 24, 14)};
    if (!r.clueText.empty()) tl.frameLooks[r.last] = tpl::labelledBox(280, 100, kClue, r.clueText, 18);
    tl.placements.push_back(tpl::placeBox("w1", 1, 1, 0, 0, 240, 160, kCover, r.what));
    if (!r.reward.instance.empty())
        tl.placements.push_back(tpl::placeBox(r.reward.instance, r.last, r.last, 0, 20, 80, 80, kItem, "item " + std::to_string(r.reward.item)));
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
rt::Timeline tapTimeline() {
    rt::Timeline tl;
    tl.frames = 35;
    tl.autoplay = false;
    tl.labels = {{"s1", 6}, {"s2", 7}, {"s3", 35}};
    tl.look = {rt::box(-160, -110, 320, 220, kProp), rt::label("TAP", -160, -110, 320, 20, 14)};
    tl.frameLooks[2] = {rt::label("water starts", -160, 90, 320, 20, 12)};
    tl.frameLooks[6] = {rt::label("water running", -160, 90, 320, 20, 12)};
    tl.frameLooks[7] = {rt::label("towel soaking", -160, 90, 320, 20, 12)};
    tl.frameLooks[35] = {rt::label("towel soaked", -160, 90, 320, 20, 12)};
    tl.placements.push_back(rt::place(kKnobClass, "w1", 1, 35, -90, -50));
    tl.placements.push_back(tpl::placeBox("ww", 2, 35, 0, 0, 60, 100, 0xFF80B0FF, "water"));
    tl.placements.push_back(rt::place(kHandleClass, "w2", 35, 35, 90, -50));
    tl.placements.push_back(tpl::placeBox("pt", 35, 35, 0, 60, 90, 50, kItem, "wet towel"));
    return tl;
}

// A drop target's timeline: `frames` frames with a labelled look, `labels`, and a still look
// on each listed frame.
rt::Timeline targetTimeline(int frames, const std::string& title, double w, double h,
                            std::vector<std::pair<std::string, int>> labels = {},
                            std::map<int, std::string> frameTexts = {}) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.labels = std::move(labels);
    tl.look = {rt::box(-w / 2, -h / 2, w, h, kProp), rt::label(title, -w / 2, -h / 2, w, 20, 14)};
    for (auto& [f, text] : frameTexts) tl.frameLooks[f] = {rt::label(text, -w / 2, h / 2 - 40, w, 36, 16)};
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
};

const std::vector<PassiveRow> kPassive = {
    {"tbx", "dfgfdhhgh_81", 5, 5, "wet_towel_hitted", "num_64829_seen", "8 6 10 4 11", 2, 5, 5, "tb"},
    {"ctx", "plimfxdxgfh_245", 8, 2, "green_hitted", "length_seen", "4 6 3 7 5", 0, 0, 2, ""},
    {"fbx", "fjgjghjgh_225", 20, 105, "fishfood_hitted", "round_colours_seen", "3 1 4 2", 2, 104, 105, ""},
    {"kbx", "fghgfhfg_110", 22, 3, "knife_hitted", "springs_num_seen", "7 6 8 5", 2, 3, 3, ""},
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

// Placement table of the circular puzzle's tiles (30 x 30): spoke s (0 at the top, then
// clockwise every 45 degrees), ring r at radius 50 + (5 - r) * 42; the centre tile at (0, 0).
rt::Point roundTilePos(int k) {
    if (k == 41) return {0, 0};
    const int s = (k - 1) / 5, r = (k - 1) % 5 + 1;
    const double radius = 50 + (5 - r) * 42;
    const double a = (s * 45.0 - 90.0) * std::numbers::pi / 180.0;
    return {std::round(radius * std::cos(a)), std::round(radius * std::sin(a))};
}

rt::Timeline roundTimeline(bool twin) {
    rt::Timeline tl;
    tl.frames = 4;
    tl.autoplay = false;
    tl.look = {rt::ellipse(-240, -240, 480, 480, 0xFF607080)};
    if (!twin) tl.frameLooks[4] = {rt::label("solved", -60, -10, 120, 20, 16)};
    for (int k = 1; k <= 41; ++k) {
        rt::Point p = roundTilePos(k);
        tl.placements.push_back(rt::place(kRoundTileClass, "m" + std::to_string(k), 1, 3, p.x, p.y));
    }
    tl.placements.push_back(tpl::placeBox("pt", 4, 4, 0, 0, 80, 80, kItem, "peacock green"));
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

rt::Timeline ovalTimeline(bool twin) {
    rt::Timeline tl;
    tl.frames = 6;
    tl.autoplay = false;
    tl.frameLooks[1] = {rt::ellipse(-230, -110, 460, 220, 0xFF705080), rt::label("OVAL BOARD", -100, -105, 200, 20, 14)};
    tl.frameLooks[2] = {rt::ellipse(-250, -170, 500, 340, 0xFF705080)};
    if (!twin) tl.frameLooks[3] = {rt::ellipse(-250, -170, 500, 340, 0xFF90A070), rt::label("solved", -60, 150, 120, 20, 14)};
    for (int i = 1; i <= 4; ++i)
        tl.placements.push_back(rt::place(kSlotClass, "r" + std::to_string(i), 1, 1, -150 + (i - 1) * 100, 10));
    for (int k = 1; k <= 13; ++k) {
        const rt::Point p = kOvalTilePos[static_cast<std::size_t>(k)];
        tl.placements.push_back(rt::place(kOvalTileClass, "m" + std::to_string(k), 2, 6, p.x, p.y));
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

template <class T, class Desc>
void addMember(rt::Registry& registry, const std::string& cls, std::shared_ptr<Desc> desc, rt::Timeline tl) {
    std::shared_ptr<const Desc> cspec = std::move(desc);
    registry.add(cls, [cspec] { return std::make_shared<T>(cspec); }, std::move(tl));
}

void addTwin(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipSpec> desc, rt::Timeline tl) {
    addMember<tpl::StateTwin>(registry, cls, std::move(desc), std::move(tl));
}

// A twin's desc: the restores of the clip it mirrors and the landing frames' scripts, with no
// input frames (a twin is never played).
std::shared_ptr<FlagClipSpec> twinOf(std::vector<tpl::Restore> restores, std::map<int, FrameScript> frames) {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = std::move(restores);
    s->frames = std::move(frames);
    for (auto& [f, script] : s->frames) script.stop = true;
    return s;
}

// ------------------------------------------------------------------ room placements

struct TwinPlace {
    std::string cls;  // also the instance name
    std::string view;
    double x, y, scale;
};

// Placement table of the state twins in their room views (each stands in the view whose
// hotspot opens its close-up), in the strip under the hotspots.
const std::vector<TwinPlace> kTwinPlaces = {
    {"dfgdgfdggffg_113", "main", 250, 470, 0.25},  {"fghfghfgj_89", "main", 390, 470, 0.18},
    {"plimweegdfgfdh_102", "main", 520, 470, 0.3},  {"dfgdhfjgfj_87", "main", 630, 470, 0.3},
    {"plimjgjkhjl_84", "main", 730, 470, 0.3},
    {"plimsfddxfdg_201", "f1", 240, 420, 0.3},     {"fghgfjj_210", "f1", 370, 420, 0.25},
    {"plimwedrewfsf_173", "f1", 500, 420, 0.3},    {"fgchgjnvn_216", "f1", 620, 420, 0.3},
    {"dfdgdffh_180", "f1", 740, 420, 0.3},         {"plimtfhgfhgjgj_214", "f1", 860, 420, 0.3},
    {"dtryfhjfgj_259", "f2", 240, 420, 0.3},       {"plimvcxcvvjv_235", "f2", 360, 420, 0.3},
    {"plimyfuhjgjghjhj_251", "f2", 480, 420, 0.3}, {"gfjghjjh_266", "f2", 600, 420, 0.3},
    {"plimsfsddghfhh_254", "f2", 720, 420, 0.3},   {"dfdxvxvxcv_237", "f2", 240, 520, 0.25},
    {"asfsfdf_261", "f2", 370, 520, 0.3},          {"plimsfdgfh_273", "f2", 490, 520, 0.3},
};

int viewFrame(const std::string& view) { return view == "main" ? 4 : view == "f1" ? 5 : 6; }

}  // namespace

// ------------------------------------------------------------------ plug-in points

void registerContentClasses(rt::Registry& registry) {
    tpl::registerFaces(registry, kDialClass, 16, 60, 60, kDial);
    tpl::registerTiles(registry, kRoundTileClass, 6, 30, 30, kTile);
    tpl::registerTiles(registry, kOvalTileClass, 13, 56, 56, kTile);
    {
        rt::Timeline slot;
        slot.frames = 2;
        slot.autoplay = false;
        slot.frameLooks[1] = tpl::labelledBox(80, 80, 0xFF504060, "slot");
        slot.frameLooks[2] = tpl::labelledBox(80, 80, 0xFFE0A0E0, "piece");
        registry.addPlain(kSlotClass, slot);
    }
    {
        rt::Timeline knob;
        knob.frames = 4;
        knob.autoplay = false;
        knob.frameLooks[1] = tpl::labelledBox(60, 40, 0xFFC0C0C0, "ON");
        knob.frameLooks[2] = tpl::labelledBox(60, 40, 0xFF909090, "...");
        knob.frameLooks[4] = tpl::labelledBox(60, 40, 0xFF909090, "on");
        registry.add<tpl::PlayOnce>(kKnobClass, knob);
        rt::Timeline handle;
        handle.frames = 5;
        handle.autoplay = false;
        handle.frameLooks[1] = tpl::labelledBox(60, 40, 0xFFC0C0C0, "OFF");
        handle.frameLooks[2] = tpl::labelledBox(60, 40, 0xFF909090, "...");
        handle.frameLooks[5] = tpl::labelledBox(60, 40, 0xFF909090, "off");
        registry.add<tpl::PlayOnce>(kHandleClass, handle);
    }

    // Dial locks and their twins.
    for (const auto& l : kLocks) {
        const std::string title = "LOCK f" + std::to_string(l.closeUp);
        auto desc = std::make_shared<tpl::DialLockSpec>(
            tpl::standardDialLock(l.answers, l.clue, l.solved, {{"pt1", l.reward, l.item}}));
        addMember<tpl::DialLock>(registry, l.cls, desc, lockTimeline(static_cast<int>(l.answers.size()), title));
        FrameScript last;
        last.rewards = {{"pt1", l.reward, l.item}};
        addTwin(registry, l.twin, twinOf({{{l.solved}, atFrame(4)}}, {{4, last}}),
                lockTimeline(static_cast<int>(l.answers.size()), title));
    }

    // Click-to-reveal close-ups and their twins.
    for (const auto& r : kReveals) {
        auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal(r.coverFlag, r.last, revealLast(r), r.animated, r.onAt));
        addMember<tpl::ClickReveal>(registry, r.cls, desc, revealTimeline(r));
        addTwin(registry, r.twin, twinOf({{{r.coverFlag}, atFrame(r.last)}}, {{r.last, revealLast(r)}}), revealTimeline(r));
    }

    // The item panel pages of the boat (page 2) and the paper (page 3): a cover over the clue.
    {
        auto page = [&](const std::string& cls, const std::string& what, const std::string& coverFlag,
                        const std::string& clueFlag, const std::string& clueText) {
            FrameScript s;
            s.setFlags = {clueFlag};
            auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal(coverFlag, 2, s));
            rt::Timeline tl;
            tl.frames = 2;
            tl.autoplay = false;
            tl.frameLooks[2] = tpl::labelledBox(440, 240, kClue, clueText, 16);
            tl.placements.push_back(tpl::placeBox("w1", 1, 1, 0, 20, 440, 240, kCover, what + " (tap to look)"));
            addMember<tpl::ClickReveal>(registry, cls, desc, tl);
        };
        page("feghrtjkm_128", "BOAT", "boat_click", "round_puzzle_seen", "6:5  15:1  18:3  29:2  37:4");
        page("fhmnj_130", "PAPER", "paper_click", "oval_puzzle_seen", "5 13 3 8 6 1 2 12 9 7 11 10 4");
    }

    // The tap and its twin.
    registry.add<Timeline_277>("Timeline_277", tapTimeline());
    {
        FrameScript s3;
        s3.children = {{"pt", {"wet_towel_taken"}, true, false, 0},
                       {"ww", {"wet_towel_taken", "tap_off"}, true, false, 0},
                       {"w2", {"wet_towel_taken", "tap_off"}, false, false, 5}};
        auto twin = twinOf({{{"towel_hitted"}, atLabel("s3")}, {{"tap_on"}, atLabel("s1")}}, {{35, s3}});
        twin->afterRestore = {{"w1", {"tap_on"}, false, false, 4}};
        addTwin(registry, "dfdgdffh_180", twin, tapTimeline());
    }

    // The opener box and its twin: the green item pt1 on the open frame 35.
    {
        auto tl = targetTimeline(35, "OPENER BOX", 260, 200, {}, {{2, "opening"}, {35, "open"}});
        tl.placements.push_back(tpl::placeBox("pt1", 35, 35, 0, 10, 80, 80, kItem, "green"));
        addMember<tpl::DropTarget>(registry, "plimSymbol48_280", openerBoxSpec(), tl);
        FrameScript last;
        last.rewards = {{"pt1", "green_taken", 4}};
        addTwin(registry, "plimvcxcvvjv_235", twinOf({{{"opener_hitted"}, atFrame(35)}}, {{35, last}}), tl);
    }

    // The scale and its twin: the bell pt1 on its last frame.
    {
        auto tl = targetTimeline(18, "SCALE", 300, 200, kScaleLabels,
                                 {{1, "empty"}, {5, "one weight"}, {9, "two weights"}, {13, "three weights"}, {18, "four weights"}});
        tl.placements.push_back(tpl::placeBox("pt1", 18, 18, 0, -20, 70, 70, kItem, "bell"));
        addMember<tpl::DropTarget>(registry, "_8kjil_286", scaleSpec(false), tl);
        addTwin(registry, "plimyfuhjgjghjhj_251", scaleSpec(true), tl);
    }

    // The bell holder and its twin: the fish food pt on the finished frame 12.
    {
        auto tl = targetTimeline(12, "BELL HOLDER", 300, 200, {},
                                 {{1, "no bell"}, {2, "one bell"}, {3, "two bells"}, {4, "three bells"}, {12, "angle: 2 4 1 3"}});
        tl.placements.push_back(tpl::placeBox("pt", 12, 12, 0, -20, 70, 70, kItem, "fish food"));
        addMember<tpl::DropTarget>(registry, "_8ikl_290", holderSpec(false), tl);
        addTwin(registry, "plimsfsddghfhh_254", holderSpec(true), tl);
    }

    // The passive drop targets: each shows its clue from frame 2 on.
    for (const auto& r : kPassive) {
        rt::Timeline tl = targetTimeline(r.frames, r.instance, 260, 180);
        tl.frameLooks[2] = tpl::labelledBox(200, 60, kClue, r.clueText, 18);
        if (!r.zone.empty()) tl.placements.push_back(tpl::placeBox(r.zone, 1, r.frames, 0, 30, 120, 60, kCover, "drop here"));
        addMember<tpl::DropTarget>(registry, r.cls, passiveSpec(r), tl);
    }

    // The flowers count and its twin: two targets d1 and d2 (100 x 100).
    {
        rt::Timeline tl = targetTimeline(4, "FLOWERS", 360, 220, {}, {{2, "solving"}, {4, "designs: 3 2 4 1"}});
        tl.placements.push_back(tpl::placeBox("d1", 1, 1, -80, 0, 100, 100, 0xFFFFB0C0, "flower A"));
        tl.placements.push_back(tpl::placeBox("d2", 1, 1, 80, 0, 100, 100, 0xFFB0C0FF, "flower B"));
        registry.add<plimythnkjm_294>("plimythnkjm_294", tl);
        FrameScript last;
        last.inputOn = true;
        last.setFlags = {"designs_seen"};
        addTwin(registry, "asfsfdf_261", twinOf({{{"flowers_count_used"}, atFrame(4)}}, {{4, last}}), tl);
    }

    // The swap puzzles and their twins.
    addMember<tpl::SwapPuzzle>(registry, "plim87ikj_298", roundSpec(), roundTimeline(false));
    addTwin(registry, "dfgdgfdggffg_113", roundTwinSpec(), roundTimeline(true));
    addMember<tpl::SwapPuzzle>(registry, "rfeghtbn_302", ovalSpec(), ovalTimeline(false));
    addTwin(registry, "fgbccnvgjj_56", ovalTwinSpec(), ovalTimeline(true));

    // The plant on "main": moved aside (frame 2) it uncovers the oval board's twin pzx.
    {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = tpl::labelledBox(120, 120, 0xFF40A040, "PLANT");
        tl.frameLooks[2] = {rt::box(60, -60, 50, 120, 0xFF40A040), rt::label("plant", 60, -60, 50, 20, 10)};
        rt::Placement twin = rt::place("fgbccnvgjj_56", "pzx", 2, 2, 0, 0);
        twin.scaleX = twin.scaleY = 0.2;
        tl.placements.push_back(twin);
        addTwin(registry, "plimi7hukjmi_55", twinOf({{{"plant_click"}, atFrame(2)}}, {}), tl);
    }

    // The escape door and the exit button.
    {
        rt::Timeline door = targetTimeline(plimgbfm_44::kLastFrame, "DOOR", 300, 400, {}, {{2, "opening"}, {19, "open"}});
        registry.add<plimgbfm_44>("plimgbfm_44", door);
        rt::Timeline exit;
        exit.placements.push_back(tpl::placeBox("dm", 1, 1, 0, 0, 60, 50, 0xFFE08080, "EXIT"));
        registry.add<tpl::Symbol224copy_170>("Symbol224copy_170", exit);
    }
}

namespace {

// What each room view and close-up shows behind its clips: a backdrop with its name.
const std::map<int, std::string> kBackdrops = {
    {4, "Room 1"},           {5, "Room 2"},           {6, "Room 3"},           {7, "f3: shelf"},
    {8, "f4: tap"},          {9, "f5: towel box"},    {10, "f6: lock"},        {11, "f7: opener box"},
    {12, "f8: frame"},       {13, "f9: lock"},        {14, "f10: basin"},      {15, "f11: sofa"},
    {16, "f12: step"},       {17, "f13: scale"},      {18, "f14: cloth"},      {19, "f15: lock"},
    {20, "f16: leaves"},     {21, "f17: corner"},     {22, "f18: bell holder"}, {23, "f19"},
    {24, "f20: fish tank"},  {25, "f21: lock"},       {26, "f22: box"},        {27, "f23: flowers"},
    {28, "f24: flower pots"}, {29, "f25: boat"},      {30, "f26: board"},      {31, "f27: round puzzle"},
    {32, "f28: lock"},       {33, "f29: lock"},       {34, "f30: lock"},       {35, "f31: oval"},
    {36, "f32: the door"},
};

void addBackdrops(rt::Timeline& tl) {
    for (const auto& [frame, name] : kBackdrops) {
        const rt::Colour fill = frame <= 6 ? 0xFFE8DCC8 : frame == kEscapeFrame ? 0xFF403830 : 0xFFD8E4EC;
        tl.frameLooks[frame] = {rt::box(0, 0, 1024, 600, fill, 0), rt::label(name, 150, 562, 300, 26, 18)};
    }
    // The final page draws its own look; keep the escape backdrop from running on into it.
    tl.frameLooks.try_emplace(kFinalFrame);
}

}  // namespace

void addContentPlacements(rt::Timeline& tl) {
    addBackdrops(tl);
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
    pl.push_back(tpl::placeBox("pt", closeUp(3), closeUp(3), kCloseUpX, kCloseUpY, 120, 80, kItem, "towel"));
    pl.push_back(tpl::placeBox("pt1", closeUp(17), closeUp(17), kCloseUpX, kCloseUpY, 80, 80, kItem, "bell"));
    pl.push_back(tpl::placeBox("bt", closeUp(25), closeUp(25), kCloseUpX, kCloseUpY, 140, 80, kItem, "boat"));
    // The flowers clue picture of "f23"; "f19" is reached by no move.
    pl.push_back(tpl::placeBox("flowers_clue", closeUp(23), closeUp(23), kCloseUpX, kCloseUpY, 320, 160, kClue,
                               "flowers: A 5, B 6"));
    // The escape door.
    pl.push_back(rt::place("plimgbfm_44", "drs", kEscapeFrame, kEscapeFrame, kCloseUpX, kCloseUpY - 20));
    // Room views: the plant, the pictures of items still lying there, the state twins.
    pl.push_back(rt::place("plimi7hukjmi_55", "pm", 4, 4, 860, 470));
    pl.push_back(tpl::placeBox("tw", 5, 5, 260, 80, 80, 40, kItem, "towel"));
    pl.push_back(tpl::placeBox("ts", 5, 5, 360, 80, 80, 40, kItem, "boat"));
    pl.push_back(tpl::placeBox("dp", 6, 6, 260, 80, 80, 40, kItem, "bell"));
    for (const auto& t : kTwinPlaces) {
        rt::Placement p = rt::place(t.cls, t.cls, viewFrame(t.view), viewFrame(t.view), t.x, t.y);
        p.scaleX = p.scaleY = t.scale;
        pl.push_back(p);
    }
    // The exit button, on every room view and close-up (not on the escape frame).
    pl.push_back(rt::place("Symbol224copy_170", "dm", 4, 35, 770, 35));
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

void viewEntered(NHouseMc1& game, const std::string& label) {
    auto hideIf = [&](const char* name, bool taken) {
        if (rt::Clip* c = game.child(name)) c->visible = !taken;
    };
    if (label == "f1") {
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

}  // namespace game1
