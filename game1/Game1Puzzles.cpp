// Game 1's two swap puzzles, members of the template's swap puzzle family, with their state
// twins: the circular puzzle rrx of "f27" (41 tiles on eight spokes) and the oval puzzle pzx
// of "f31" (13 tiles, reached once the four coloured pieces lie on its board).
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "game1/Game1Content.h"
#include "game1/Game1Looks.h"
#include "game1/Game1Tables.h"
#include "game1/NHouseMc1.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/StateTwin.h"
#include "template/families/SwapPuzzle.h"

namespace game1 {

namespace {

using tpl::addMember;
using tpl::addTwin;
using tpl::atFrame;
using tpl::ChildRule;
using tpl::FlagClipDesc;

const char* const kRoundTileClass = "G1RoundTile";  // six faces
const char* const kOvalTileClass = "G1OvalTile";    // thirteen faces
const char* const kSlotClass = "G1ShapeSlot";       // 1 empty, 2 filled

NHouseMc1* game1Of(tpl::FamilyHost& g) { return dynamic_cast<NHouseMc1*>(&g); }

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
    tl.look = {rt::ellipse(-240, -240, 480, 480, kRoundBoard)};
    if (form == Form::Live) tl.frameLooks[4] = {words(wordsOf("plim87ikj_298", 4), -60, 50, 120, 22, 16)};
    for (int k = 1; k <= 41; ++k) {
        rt::Point p = roundTilePos(k);
        rt::Placement tile = rt::place(kRoundTileClass, "m" + std::to_string(k), 1, 3, p.x, p.y);
        tile.control = form == Form::Live;
        tl.placements.push_back(tile);
    }
    tl.placements.push_back(reward(form, "pt", 4, 4, 0, 0, 80, 80, 14));
    return tl;
}

std::shared_ptr<tpl::SwapPuzzleDesc> roundDesc() {
    auto s = std::make_shared<tpl::SwapPuzzleDesc>();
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

std::shared_ptr<FlagClipDesc> roundTwinDesc() {
    auto s = std::make_shared<FlagClipDesc>();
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

rt::Timeline ovalTimeline(Form form) {
    rt::Timeline tl;
    tl.frames = 6;
    tl.autoplay = false;
    tl.doneFrom = 3;
    tl.frameLooks[1] = {rt::ellipse(-230, -110, 460, 220, kOvalBoard),
                        words(wordsOf("rfeghtbn_302", 1), -100, -100, 200, 22, 14)};
    tl.frameLooks[2] = {rt::ellipse(-250, -170, 500, 340, kOvalBoard)};
    if (form == Form::Live)
        tl.frameLooks[3] = {rt::ellipse(-250, -170, 500, 340, kOvalSolved),
                            words(wordsOf("rfeghtbn_302", 3), -60, 146, 120, 22, 16)};
    for (int i = 1; i <= 4; ++i) {
        rt::Placement slot = rt::place(kSlotClass, "r" + std::to_string(i), 1, 1, -150 + (i - 1) * 100, 10);
        // Each shape slot says which piece it takes.
        if (form == Form::Live) slot.caption = wordsOf("rfeghtbn_302/r" + std::to_string(i));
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

std::shared_ptr<tpl::SwapPuzzleDesc> ovalDesc() {
    auto s = std::make_shared<tpl::SwapPuzzleDesc>();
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

std::shared_ptr<FlagClipDesc> ovalTwinDesc() {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{{"oval_puzzle_used"}, atFrame(6)}, {{"all_shapes_hit"}, atFrame(2)}};
    s->afterRestore = ovalSlotRules();
    s->frames[2].stop = true;
    for (int k = 1; k <= 13; ++k) s->frames[2].children.push_back({"m" + std::to_string(k), {}, false, false, k});
    s->frames[6].stop = true;
    return s;
}

}  // namespace

void registerPuzzles(rt::Registry& registry) {
    tpl::registerTiles(registry, kRoundTileClass, 6, 28, 28, kTile);
    tpl::registerTiles(registry, kOvalTileClass, 13, 56, 56, kTile);
    {
        rt::Timeline slot;
        slot.frames = 2;
        slot.autoplay = false;
        slot.frameLooks[1] = {rt::box(-40, -40, 80, 80, kSlotEmpty)};
        slot.frameLooks[2] = {rt::box(-40, -40, 80, 80, kSlotFilled), words(wordsOf(kSlotClass, 2), -40, 14, 80, 22, 14)};
        registry.addPlain(kSlotClass, slot);
    }
    // The swap puzzles and their twins.
    addMember<tpl::SwapPuzzle>(registry, "plim87ikj_298", roundDesc(), roundTimeline(Form::Live));
    {
        auto twin = roundTwinDesc();
        twin->captions = wordTable().frames("dfgdgfdggffg_113");
        addTwin(registry, "dfgdgfdggffg_113", twin, roundTimeline(Form::Copy));
    }
    addMember<tpl::SwapPuzzle>(registry, "rfeghtbn_302", ovalDesc(), ovalTimeline(Form::Live));
    addTwin(registry, "fgbccnvgjj_56", ovalTwinDesc(), ovalTimeline(Form::Copy));
}

}  // namespace game1
