/*
 * Builds and runs a sliding-tile puzzle that opens behind four symbol slots. On frame 2 the
 * hotspot picks its state from the saved flags: finished look, tile board or slots. Each filled
 * slot comes back through slotFilled to SymboliconFun, and the last one turns the content to "a2"
 * and arms the tiles. From there SwapPuzzle handles the moves by the tables in desc(), and the
 * solved puzzle ends on a frame with a door to f6.
 */
#include "game4/Game4Looks.h"
#include "game4/SlidingTiles.h"

#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SwapTile.h"

namespace game4 {

namespace {

constexpr int kHotspot = 2, kTiles = 20, kBlank = 9, kOn = 14, kLast = 15;
const char* const kContentClass = "quor768_68";
const char* const kTileClass = "Game4SlideTile";

// Each slot wants an item of its own, so they can be filled in whatever order the player finds the
// symbols. With piece false, the slot uses the item up as its placement starts.
const std::vector<tpl::SlotRow>& symbolSlots() {
    static const std::vector<tpl::SlotRow> rows = {
        {.instance = "symbolicon1", .cls = "quor649_72", .item = kSymbol3, .piece = false, .flag = "symbolicon1_hitted",
         .what = say("quor768_68/symbolicon1")},
        {.instance = "symbolicon2", .cls = "quor646_71", .item = kSymbol1, .piece = false, .flag = "symbolicon2_hitted",
         .what = say("quor768_68/symbolicon2")},
        {.instance = "symbolicon3", .cls = "quor641_70", .item = kSymbol4, .piece = false, .flag = "symbolicon3_hitted",
         .what = say("quor768_68/symbolicon3")},
        {.instance = "symbolicon4", .cls = "quor638_69", .item = 28, .piece = false, .flag = "symbolicon4_hitted",
         .what = say("quor768_68/symbolicon4")},
    };
    return rows;
}

// Where slot k's tile stands in the content: the grid's slots 5..20 in four rows of four, the
// extra slots 1..4 beside the grid's corners 5, 8, 17 and 20.
rt::Point tileAt(int k) {
    constexpr double kPitch = 64, kLeft = -96, kTop = -108;
    // Slot 10, for example, is column (10 - 5) % 4 = 1 of row (10 - 5) / 4 = 1, which puts it at
    // (-32, -44).
    if (k >= 5) return {kLeft + ((k - 5) % 4) * kPitch, kTop + ((k - 5) / 4) * kPitch};
    const bool right = k == 2 || k == 4, bottom = k == 3 || k == 4;
    // An extra slot lies one pitch plus 16 outside its corner: slot 4 stands at (176, 84), 80 to
    // the right of slot 20 at (96, 84).
    return {right ? kLeft + 4 * kPitch + 16 : kLeft - kPitch - 16, bottom ? kTop + 3 * kPitch : kTop};
}

std::shared_ptr<tpl::SwapPuzzleDesc> desc() {
    auto s = std::make_shared<tpl::SwapPuzzleDesc>();
    s->tiles = kTiles;
    // Slots count from 1, so entry 0 is filler here and in the neighbours. The corners start with
    // faces 4, 3, 2, 1, the reverse of the goal, and the two blanks in slots 8 and 9.
    s->startFaces = {0, 4, 3, 2, 1, 5, 5, 6, 9, 9, 6, 7, 7, 8, 5, 8, 6, 8, 7, 6, 7};
    // Entry k lists the slots that touch slot k, and each link must stand in both entries to work
    // both ways. An extra slot touches its corner alone: 2 lists 8, and 8 lists 7, 2 and 12.
    s->neighbours = {{},
                     {5},         {8},         {17},        {20},        {1, 6, 9},      {5, 7, 10},       {6, 8, 11},
                     {7, 2, 12},  {5, 10, 13}, {6, 9, 11, 14}, {7, 10, 12, 15}, {8, 11, 16}, {9, 14, 17}, {10, 13, 15, 18},
                     {11, 14, 16, 19}, {12, 15, 20}, {3, 13, 18}, {14, 17, 19}, {15, 18, 20}, {4, 16, 19}};
    s->goal = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    s->solvedFlag = "SwapDone";
    // Input goes off with the solving move and comes on again at frame 14, so no tap lands during
    // the 300 ms wait or the finish.
    s->onSolve = all({inputOff(), sets({"mv2Done"})});
    s->solveFrom = 3;
    s->tileFrame = 0;  // armed by the hotspot once the four symbols are in
    s->tileHolder = "MClip1";
    s->blankFace = kBlank;
    s->onTap = sounds("numtext");
    s->delayMs = 300;
    s->glow = rt::Glow{kTileGlow, 1, 12, 12, 2, 2};
    s->clip.frames[3].inputOff = true;
    s->clip.frames[3].call = closeUpEnds();
    s->clip.frames[kOn].inputOn = true;
    s->clip.frames[kLast].stop = true;
    s->clip.frames[kLast].call = showsArrows();
    return s;
}

}  // namespace

void quor555_67::entered(int frame) {
    if (frame == 2) {
        stop();
        // SwapDone has to be tested first: a solved puzzle has Symbolicons_hitted set as well and
        // would otherwise open on its tiles again.
        if (flagOn("SwapDone")) {
            gotoAndStop(std::string_view("a4"));
        } else if (flagOn("Symbolicons_hitted")) {
            if (rt::Clip* c = child("MClip1")) c->gotoAndStop(std::string_view("a2"));
            FunStart();
        } else {
            // Slots already filled at the opening report nothing, so the test is run here; it also
            // arms the content for the first symbol.
            SymboliconFun();
        }
    } else if (frame == kLast) {
        armDoor(child("door1"), "f6", *this);
    }
    SwapPuzzle::entered(frame);
}

void quor555_67::SymboliconFun() {
    tpl::FamilyHost* h = host();
    // boardFilled returns true just once, as it sets Symbolicons_hitted itself. Later openings arm
    // the tiles from entered instead.
    if (h && tpl::boardFilled(*h, dynamic_cast<tpl::StageClip*>(child("MClip1")), symbolSlots(), "Symbolicons_hitted")) FunStart();
}

void quor555_67::reread() {
    // Does nothing while the content still shows its slots, so the last placement can still turn
    // it to the board.
    if (tpl::FamilyHost* h = host()) tpl::boardShown(*h, child("MClip1"), symbolSlots(), "Symbolicons_hitted");
}

void registerSlidingTiles(rt::Registry& registry) {
    registerSlots(registry, symbolSlots());
    std::vector<std::string> faces;
    for (int f = 1; f <= 8; ++f) faces.push_back(std::to_string(f));
    // The ninth, empty face makes frame 9 the blank, which gets its own plain box below.
    faces.emplace_back("");
    rt::Timeline tile = tpl::faceTimeline(faces, 58, 58, kTileFace);
    tile.frameLooks[kBlank] = {rt::box(-29, -29, 58, 58, kTileBlank)};
    registry.add<tpl::SwapTile>(kTileClass, tile);

    // The content has two frames: the symbol slots exist on frame 1 alone and the tiles on frame 2
    // alone, so turning to "a2" swaps one set for the other.
    rt::Timeline content = contentTimeline({rt::box(-330, -150, 660, 300, kContentFace)}, 2);
    content.labels = {{"a2", 2}};
    content.frameLooks[1] = {tpl::words(say(kContentClass, 1), -330, -144, 660, 24, 15)};
    content.frameLooks[2] = {tpl::words(say(kContentClass, 2), -330, 122, 660, 24, 13)};
    for (std::size_t k = 0; k < symbolSlots().size(); ++k)
        content.placements.push_back(rt::place(symbolSlots()[k].cls, symbolSlots()[k].instance, 1, 1, -180 + static_cast<double>(k) * 120, -10));
    // The tiles are named m1 to m20 after their slots, and the names have to keep in step with the
    // indexes of the tables in desc().
    for (int k = 1; k <= kTiles; ++k) {
        const rt::Point p = tileAt(k);
        content.placements.push_back(asControl(rt::place(kTileClass, "m" + std::to_string(k), 2, 2, p.x, p.y)));
    }
    tpl::addMember<tpl::StageClip>(registry, kContentClass, slotBoard(symbolSlots()), std::move(content));

    rt::Timeline tl = hotspotTimeline(kHotspot, kLast, kContentClass);
    tl.frameLooks[kLast] = finishedLook(say("quor555_67", kLast));
    // The door exists on the last frame alone, which is why entered waits for that frame before
    // arming it.
    tl.placements.push_back(asControl(tpl::placeBox("door1", kLast, kLast, 0, 15, 110, 50, kDoor, say("quor555_67/door1"))));
    tpl::addMember<quor555_67>(registry, "quor555_67", desc(), std::move(tl));
}

}  // namespace game4
