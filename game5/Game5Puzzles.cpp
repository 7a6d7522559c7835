// Game 5's sliding and swap puzzles: members of the template's swap puzzle family on tiles
// of their own, each spot's room look and close-up, and what solving it hands out.
#include <memory>
#include <string>
#include <vector>

#include "game5/Game5Content.h"
#include "game5/Game5Looks.h"
#include "game5/Game5SpotParts.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "game5/SlidingPuzzle.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SwapPuzzle.h"
#include "template/families/SwapTile.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::atLabel;
using tpl::GameAction;

const char* const kSlideTileClass = "G5SlideTile";  // faces 1 to 5 and the blank 6
const char* const kSwapTileClass = "G5SwapTile";    // faces 1 to 12

rt::Timeline slideTiles() {
    rt::Timeline tl;
    tl.frames = 6;
    tl.autoplay = false;
    for (int f = 1; f <= 5; ++f) tl.frameLooks[f] = tpl::labelledBox(80, 80, kTileFill, std::to_string(f), 22);
    tl.frameLooks[6] = {rt::box(-40, -40, 80, 80, kBlankTile, kBlankRim)};
    return tl;
}

// A tile puzzle in its close-up: tiles m1..mN in rows of `columns`, armed on frame 2; solved,
// it waits 200 ms with input off, plays its opening and stops on its reward frame "a2" with an
// icon to take, the frame after being its room look once that is taken (or once solved).
struct TilePuzzle {
    std::string cls;
    int room, spot;
    std::string stateClass;  // the room look's state line g1, shown solved at "a2" ("" none: the room look's words)
    std::string tileClass;
    int columns;
    double pitch, top;  // between tile centres; the first row's centre below the close-up's
    std::vector<int> startFaces, goal;          // by cell, from cell 1
    std::vector<std::vector<int>> neighbours;   // by cell, index 0 unused
    std::vector<std::string> gates;
    std::string solvedFlag, rewardFlag;
    std::vector<std::string> emptiedBy;  // the flags that show the last frame in the room
    int onFrame;
    GameAction onSolve;
    rt::Glow glow;
};

template <class Member>
void addTilePuzzle(rt::Registry& registry, const TilePuzzle& t) {
    const rt::Point p = at(t.room, t.spot);
    const int reward = t.onFrame + 1, last = reward + 1, tiles = static_cast<int>(t.startFaces.size());
    rt::Timeline tl = spotTimeline(last, p, t.stateClass.empty() ? words()(t.cls, 1) : "", words()(t.cls, 2));
    tl.labels = {{"a2", reward}};
    tl.frameLooks[3] = closeUpLook(words()(t.cls, 3));
    tl.frameLooks[reward] = closeUpLook(words()(t.cls, reward));
    emptiedLook(tl, last, p, words()(t.cls, last));
    if (!t.stateClass.empty()) tl.placements.push_back(stateLine(t.stateClass, p));
    for (int k = 1; k <= tiles; ++k) {
        const int c = (k - 1) % t.columns, r = (k - 1) / t.columns;
        rt::Placement tile = rt::place(t.tileClass, "m" + std::to_string(k), 2, t.onFrame - 1,
                                       kCX + (c - (t.columns - 1) / 2.0) * t.pitch, kCY + t.top + r * t.pitch);
        tile.control = true;
        tl.placements.push_back(tile);
    }
    tl.placements.push_back(itemBox("pt1", reward, reward, kCX, kCY, kIcon));
    auto s = std::make_shared<tpl::SwapPuzzleDesc>();
    s->clip.restores = {{t.emptiedBy, atFrame(last)}};
    if (!t.stateClass.empty()) s->clip.frames[1].children = {{"g1", {t.solvedFlag}, false, false, 2}};
    s->clip.frames[2].jumps = {{{t.solvedFlag}, atLabel("a2")}};
    s->clip.frames[t.onFrame].inputOn = true;
    s->clip.frames[reward].stop = true;
    s->clip.frames[reward].rewards = {{"pt1", t.rewardFlag, kIcon, finishes(t.spot)}};
    s->clip.frames[last].stop = true;
    s->tiles = tiles;
    s->startFaces.push_back(0);
    for (int f : t.startFaces) s->startFaces.push_back(f);
    s->neighbours = t.neighbours;
    for (int k = 1; k <= tiles; ++k) s->goal[k] = t.goal[static_cast<std::size_t>(k - 1)];
    s->gates = t.gates;
    s->solvedFlag = t.solvedFlag;
    s->onSolve = t.onSolve;
    s->solveFrom = 3;
    s->tileFrame = 2;
    s->delayMs = 200;
    s->glow = t.glow;
    addMember<Member>(registry, t.cls, s, std::move(tl));
}

rt::Glow glowOf(rt::Colour colour, double blur, double strength) {
    rt::Glow g;
    g.colour = colour;
    g.alpha = 1;
    g.blurX = g.blurY = blur;
    g.strength = strength;
    g.quality = 2;  // medium
    return g;
}

}  // namespace

void registerPuzzles(rt::Registry& registry) {
    registry.add<tpl::SwapTile>(kSlideTileClass, slideTiles());
    tpl::registerTiles(registry, kSwapTileClass, 12, 70, 70, kTileFill);
    registerStateLine(registry, "G5SlideState", 2, {{"a2", 2}});

    // The sliding puzzle (f1, spot 4): cells 1..5 on top, 6..10 below; the moving tile glows
    // white (default strength).
    TilePuzzle slide{
        .cls = "Symbol115_309",
        .room = 2,
        .spot = 4,
        .stateClass = "G5SlideState",
        .tileClass = kSlideTileClass,
        .columns = 5,
        .pitch = 90,
        .top = -25,
        .startFaces = {3, 4, 2, 1, 6, 2, 5, 4, 3, 1},
        .goal = {1, 2, 3, 4, 6, 1, 2, 3, 4, 5},
        .neighbours = {{}, {2, 6}, {1, 3, 7}, {2, 4, 8}, {3, 5, 9}, {4, 10}, {1, 7}, {6, 8, 2}, {7, 9, 3}, {8, 10, 4}, {9, 5}},
        .gates = {},
        .solvedFlag = "puzzlesolved7",
        .rewardFlag = "icon3_taken",
        .emptiedBy = {"icon3_taken"},
        .onFrame = 13,
        .onSolve = inputOff(),
        .glow = glowOf(kSlideGlow, 7, 2)
    };
    addTilePuzzle<Symbol115_309>(registry, slide);

    // The swap puzzle (f2, spot 6): cells 1..12 row by row, three to a row; each chosen tile
    // glows green.
    std::vector<int> order;
    for (int k = 1; k <= 12; ++k) order.push_back(k);
    TilePuzzle swap{
        .cls = "Symbol128_379",
        .room = 3,
        .spot = 6,
        .stateClass = "",
        .tileClass = kSwapTileClass,
        .columns = 3,
        .pitch = 80,
        .top = -130,
        .startFaces = {9, 12, 1, 7, 5, 3, 4, 2, 11, 10, 6, 8},
        .goal = order,
        .neighbours = {{}, {4}, {5}, {6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {11, 7}, {10, 8, 12}, {11, 9}},
        .gates = {"SwapClue_saw"},
        .solvedFlag = "puzzlesolved8",
        .rewardFlag = "icon4_taken",
        .emptiedBy = {"puzzlesolved8"},
        .onFrame = 12,
        .onSolve = tpl::inTurn(inputOff(), retires(1, 1)),
        .glow = glowOf(kSwapGlow, 4, 3)
    };
    addTilePuzzle<tpl::SwapPuzzle>(registry, swap);
}

}  // namespace game5
