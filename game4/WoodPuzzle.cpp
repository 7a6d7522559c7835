/*
 * Scores presses on twelve pieces against a fixed order. opening() clears the counts and arms the
 * pieces, num_fun() scores one press and passes on to check_fun(), which tests the totals and pays
 * out. registerWoodPuzzle() builds the timelines these methods look into, so the names c1 to c12
 * and door1 must agree on both sides.
 */
#include "game4/Game4Looks.h"
#include "game4/WoodPuzzle.h"

#include "game4/CloseUpContent.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"

namespace game4 {

namespace {

constexpr int kHotspot = 30, kPieces = 12, kFrames = 13;
constexpr int kPresses = 4;  // the answer's length: four presses, each on its piece

}  // namespace

quor547_516::quor547_516() : HotspotPuzzle(12) {
    fields().add("Count", Count);
    fields().add("CrtCount", CrtCount);
}

bool quor547_516::opening() {
    Count = 0;
    CrtCount = 0;
    // Entry 0 is padding: Count is raised before the lookup, so the first press compares with
    // arr[1].
    arr = {0, 5, 3, 8, 10};
    NHouseMc4* g = game();
    if (g && g->myVar().WoodDone) return false;
    armButtons("c", kPieces);
    // The pieces take taps without the hand pointer.
    for (int k = 1; k <= kPieces; ++k)
        if (rt::Clip* c = part("c" + std::to_string(k))) c->useHandCursor = false;
    return true;
}

void quor547_516::num_fun(int piece) {
    NHouseMc4* g = game();
    if (!g) return;
    g->playSound("numtext");
    ++Count;
    // From the fifth press on there is no entry to match.
    const auto at = static_cast<std::size_t>(Count);
    // Matching goes by place: presses 5, 8, 3, 10 score only the first and last, leaving CrtCount
    // at 2.
    if (at < arr.size() && arr[at] == piece) ++CrtCount;
    check_fun();
}

void quor547_516::check_fun() {
    NHouseMc4* g = game();
    // Count must be exactly 4, so a fifth press cannot solve it. WoodClue is read at that moment
    // too: the right order without the clue is spent.
    if (!g || Count != kPresses || CrtCount != kPresses || !g->myVar().WoodClue) return;
    g->DisabledFunc();
    g->Wood1TakeFun();
    g->myVar().WoodDone = true;
    g->myVar().mv30Done = true;
    disarmButtons("c", kPieces);
    solved(300);
}

void quor547_516::rewards() { armDoor(child("door1"), "f3", *this); }

void registerWoodPuzzle(rt::Registry& registry) {
    rt::Timeline face = contentTimeline({rt::box(-370, -120, 740, 240, kContentFace),
                                         tpl::words(say("Game4WoodPieces"), -370, -112, 740, 24, 16)});
    for (int k = 1; k <= kPieces; ++k) {
        const int i = k - 1;
        const std::string name = "c" + std::to_string(k);
        // Six pieces to a row: c8 has i = 7, so column 1, row 1, at x -165, y 50.
        rt::Placement c = tpl::placeBox(name, 1, 1, -275 + (i % 6) * 110, -40 + (i / 6) * 90, 90, 70, kWood,
                                        say("Game4WoodPieces/" + name));
        c.control = true;
        face.placements.push_back(c);
    }
    registry.add<quor444_52>("Game4WoodPieces", face);

    rt::Timeline tl = hotspotTimeline(kHotspot, kFrames, "Game4WoodPieces");
    tl.frameLooks[kFrames] = finishedLook(say("quor547_516", kFrames));
    rt::Placement door = tpl::placeBox("door1", kFrames, kFrames, 0, 15, 110, 50, kDoor, say("quor547_516/door1"));
    door.control = true;
    tl.placements.push_back(door);
    registry.add<quor547_516>("quor547_516", tl);
}

}  // namespace game4
