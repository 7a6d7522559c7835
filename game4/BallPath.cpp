/*
 * Builds and registers the puzzle's drawn parts and decides when its finishing animation plays.
 * Two flags drive the latter: MoveDone says that the path is solved, Move_Done that the finish has
 * been started. The content calls PuzzOverFun after a solve, and opening calls it for a solve
 * whose finish has not yet begun. The cells, lamps, rotors and marker are placed under the names
 * by which the content looks them up.
 */
#include "game4/BallPath.h"
#include "game4/Game4Looks.h"

#include "game4/BallPathContent.h"
#include "game4/BallPathRotor.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"

namespace game4 {

namespace {

constexpr int kHotspot = 7, kFrames = 17;
constexpr double kPitch = 60, kCentreX = -90, kCentreY = -20;

// Cell k's place: the centre, then arms A (up), B (right), C (down), D (left), inner cell
// first.
rt::Point cellAt(int k) {
    if (k == 1) return {kCentreX, kCentreY};
    // Cell 7 gives arm 2 (C) and step 2, so it lies at (-90, 100), two pitches below the centre.
    const int arm = (k - 2) / 2, step = (k - 2) % 2 + 1;
    const double dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    return {kCentreX + dx[arm] * step * kPitch, kCentreY + dy[arm] * step * kPitch};
}

}  // namespace

bool quor481_245::opening() {
    NHouseMc4* g = game();
    if (!g) return true;
    // False comes back only when the finish had been started before this call; a finish started
    // just below still returns true.
    if (g->myVar().Move_Done) return false;
    if (g->myVar().MoveDone) PuzzOverFun();
    return true;
}

void quor481_245::PuzzOverFun() {
    NHouseMc4* g = game();
    if (!g) return;
    if (g->myVar().Move_Done) {
        gotoAndStop(std::string_view("a4"));
        return;
    }
    if (!g->myVar().MoveDone) return;
    // Set before playing, so a further call goes to the finished look at "a4" instead of playing
    // again.
    g->myVar().Move_Done = true;
    gotoAndPlay(std::string_view("a3"));
}

void quor481_245::reread() {
    NHouseMc4* g = game();
    if (!g) return;
    // Playing its finishing animation since its opening.
    if (currentFrame() >= 3 && g->myVar().MoveDone) g->myVar().Move_Done = true;
}

void quor481_245::rewards() { offer("toy1", "toy1Num", kToy, doneWhenAll({"toy1Num"}, "mv7Done")); }

void registerBallPath(rt::Registry& registry) {
    rt::Timeline cell = stoppedFrames(2);
    // The frame doubles as the cell's state: frame 1 shows the ball, frame 2 an empty cell, and
    // the content reads it to see whether a drag may move.
    cell.frameLooks[1] = {rt::box(-26, -26, 52, 52, kFace), rt::ellipse(-16, -16, 32, 32, kBallColour)};
    cell.frameLooks[2] = {rt::box(-26, -26, 52, 52, kFace)};
    registry.addPlain("Game4PathCell", cell);

    // The rotor rests at the a labels, and the turn away from each starts one frame later at its b
    // label. No rest follows b4, so the content sends the last frame back to a1.
    rt::Timeline rotor = stoppedFrames(quor557_269::kFrames, {{"a1", 1}, {"b1", 2}, {"a2", 10}, {"b2", 11},
                                                              {"a3", 20}, {"b3", 21}, {"a4", 30}, {"b4", 31}});
    rotor.look = {rt::box(-80, -28, 160, 56, kButton)};
    registry.add<quor557_269>("quor557_269", rotor);

    rt::Timeline face = contentTimeline({rt::box(-270, -180, 540, 320, kContentFace),
                                         tpl::words(say("quor550_252"), 0, -176, 260, 40, 13)});
    for (int k = 1; k <= 9; ++k) {
        const rt::Point p = cellAt(k);
        rt::Placement c = rt::place("Game4PathCell", "b" + std::to_string(k), 1, 1, p.x, p.y);
        c.control = true;
        face.placements.push_back(c);
    }
    const rt::Point lamps[] = {{-50, -140}, {30, 24}, {-134, 100}, {-210, -64}};
    for (int k = 1; k <= 4; ++k)
        face.placements.push_back(rt::place("Game4Lamp", "s" + std::to_string(k), 1, 1, lamps[k - 1].x, lamps[k - 1].y));
    for (int k = 1; k <= 2; ++k) {
        rt::Placement r = rt::place("quor557_269", "r" + std::to_string(k), 1, 1, 170, k == 1 ? -70 : 50);
        r.control = true;
        face.placements.push_back(r);
    }
    // The drag marker: a dot that follows the pointer and takes none of it, narrower than the
    // gap between two cells, so it is over one cell at most.
    rt::Timeline marker;
    marker.look = {rt::ellipse(-3, -3, 6, 6, kDragMarker, kDragMarker)};
    registry.addPlain("Game4DragMarker", marker);
    face.placements.push_back(rt::place("Game4DragMarker", "ball", 1, 1, cellAt(1).x, cellAt(1).y));
    registry.add<quor550_252>("quor550_252", face);

    rt::Timeline tl = hotspotTimeline(kHotspot, kFrames, "quor550_252");
    placeRewards(tl, kHotspot, {"toy1"});
    registry.add<quor481_245>("quor481_245", tl);
}

}  // namespace game4
