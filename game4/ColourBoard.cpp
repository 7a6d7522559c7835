/*
 * Paints a row of six cells, one a tap, and compares it with a goal row after each tap. num_fun
 * advances Count and paints, ColorCountFun wraps Count and counts the matching cells, BoardFunDone
 * solves the board if all match, and showNextCell moves the marker. That order matters, since each
 * step reads what the one before it left.
 */
#include "game4/ColourBoard.h"
#include "game4/Game4Looks.h"

#include "game4/CloseUpContent.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"
#include "template/families/FamilyLooks.h"

namespace game4 {

namespace {

constexpr int kHotspot = 26;
constexpr int kCells = 6;
constexpr int kLitMs = 200;  // how long a tap lights its cell
constexpr double kCellX = -200, kCellPitch = 80;  // cell k stands at kCellX + (k - 1) * kCellPitch
// Colour k is both the look of button k and frame k of a cell, so a button's number can be used
// directly as the frame to paint.
const rt::Colour kColours[] = {kPaintRed, kPaintBlue, kPaintYellow};

}  // namespace

quor540_427::quor540_427() : HotspotPuzzle(14) {
    fields().add("Count", Count);
    fields().add("CrtCount", CrtCount);
    fields().add("Arr2", Arr2);
    fields().add("Clip", Clip);
}

// Painting restarts at the first cell with each opening. Once BoardDone is set this returns false
// before any button is armed.
bool quor540_427::opening() {
    Count = 0;
    CrtCount = 0;
    Arr2 = {0, 1, 3, 3, 2, 2, 2};
    glow = rt::Glow{kCellGlow, 1, 5, 5, 2, 2};
    NHouseMc4* g = game();
    if (g && g->myVar().BoardDone) return false;
    FunStart();
    return true;
}

void quor540_427::FunStart() {
    for (int k = 1; k <= kCells; ++k)
        if (rt::Clip* c = part("c" + std::to_string(k))) c->tabEnabled = false;
    armButtons("d", 3);
    showNextCell();
}

// The marker `nx` stands under the cell the next tap paints, and goes once the board is solved.
void quor540_427::showNextCell() {
    rt::Clip* next = part("nx");
    if (!next) return;
    NHouseMc4* g = game();
    next->visible = !(g && g->myVar().BoardDone);
    // Count is the number of cells painted in this round, so 0 puts the marker at -200, under c1,
    // and 5 at 200, under c6.
    next->x = kCellX + Count * kCellPitch;
}

void quor540_427::num_fun(int k) {
    NHouseMc4* g = game();
    if (!g) return;
    g->playSound("numtext");
    Clip = k;
    // Count goes up first, so it now names the cell being painted, 1 to 6.
    ++Count;
    rt::Clip* cell = part("c" + std::to_string(Count));
    rt::Clip* button = part("d" + std::to_string(k));
    if (cell) {
        cell->glow = glow;
        // A button on frame 4 leaves the cell's colour alone, though the tap still uses up the
        // cell's turn.
        if (!button || button->currentFrame() != 4) cell->gotoAndStop(k);
    }
    // Each tap lights its cell a moment; bound to the board, so a closed close-up waits for nothing.
    setTimeout(kLitMs, [this] {
        for (int c = 1; c <= kCells; ++c)
            if (rt::Clip* p = part("c" + std::to_string(c))) p->glow.reset();
    });
    ColorCountFun();
    BoardFunDone();
    showNextCell();
}

// After the sixth cell Count goes back to 0, which must happen before the marker moves and before
// the next tap, as there is no c7. The matches are counted anew each time: after taps 1 3 3 2 2 1
// five cells match, and putting c6 right takes another full round.
void quor540_427::ColorCountFun() {
    if (Count >= kCells) Count = 0;
    CrtCount = 0;
    for (int c = 1; c <= kCells; ++c)
        if (rt::Clip* p = part("c" + std::to_string(c)); p && p->currentFrame() == Arr2[static_cast<std::size_t>(c)]) ++CrtCount;
}

// Earlier paint stays, so the row can come right at any cell, not just the sixth. With the clue
// unseen a right row does nothing; it has to be right after some later tap.
void quor540_427::BoardFunDone() {
    NHouseMc4* g = game();
    if (!g || CrtCount != kCells || !g->myVar().BoardClue) {
        CrtCount = 0;
        return;
    }
    g->myVar().BoardDone = true;
    g->myVar().mv17Done = true;
    disarmButtons("d", 3);
    // The flags are set before this, and showNextCell, which runs next in num_fun, hides the
    // marker because it finds BoardDone set.
    solved(300);
}

void quor540_427::rewards() {
    // Both icons share one action, so mv26Done waits for the second of them, whichever is taken
    // first.
    const tpl::GameAction both = doneWhenAll({"icon1Num", "icon2Num"}, "mv26Done");
    offer("icon1", "icon1Num", kIcon1, both);
    offer("icon2", "icon2Num", kIcon2, both);
}

void registerColourBoard(rt::Registry& registry) {
    rt::Timeline cell;
    cell.frames = 3;
    cell.autoplay = false;
    for (int f = 1; f <= 3; ++f) cell.frameLooks[f] = {rt::box(-30, -30, 60, 60, kColours[f - 1])};
    registry.addPlain("Game4BoardCell", cell);
    rt::Timeline button;
    button.frames = 4;
    button.autoplay = false;
    registry.addPlain("Game4ColourButton", button);

    rt::Timeline face = contentTimeline(tpl::labelledBox(520, 300, kContentFace, ""));
    auto& pl = face.placements;
    for (int k = 1; k <= kCells; ++k)
        pl.push_back(rt::place("Game4BoardCell", "c" + std::to_string(k), 1, 1, kCellX + (k - 1) * kCellPitch, -50));
    rt::Placement next = rt::place("", "nx", 1, 1, kCellX, -6);
    next.caption = say("nx");
    next.look = {rt::box(-30, -10, 60, 20, 0x00000000, 0x00000000)};
    pl.push_back(next);
    // Button k takes colour k, matching cell frame k.
    for (int k = 1; k <= 3; ++k) {
        rt::Placement d = rt::place("Game4ColourButton", "d" + std::to_string(k), 1, 1, -130 + (k - 1) * 130, 60);
        d.look = {rt::box(-55, -22, 110, 44, kColours[k - 1]),
                  rt::label(say("Game4BoardFace/" + d.name), -55, -22, 110, 44, 16)};
        d.control = true;
        pl.push_back(d);
    }
    registry.add<quor444_52>("Game4BoardFace", face);

    rt::Timeline tl = hotspotTimeline(kHotspot, 15, "Game4BoardFace");
    // The two icons stand side by side on the last frame only.
    for (int k = 1; k <= 2; ++k) {
        const std::string name = "icon" + std::to_string(k);
        rt::Placement icon = tpl::placeBox(name, 15, 15, k == 1 ? -38 : 38, 32, 60, 40, kPickup, say(name));
        icon.control = true;
        tl.placements.push_back(icon);
    }
    registry.add<quor540_427>("quor540_427", tl);
}

}  // namespace game4
