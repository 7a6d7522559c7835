/*
 * Runs a puzzle in two stages: icon slots on frame 1 of the content, then a board of twelve tiles
 * on frame 2. The tiles keep their names and home places throughout: a turn slides four of them,
 * then puts them back home with new faces, so the test need only compare the faces of m1 to m12
 * with a goal list. fun2 starts a turn; endFun, called once by each of its four tweens, finishes
 * it and calls checkFun.
 */
#include "game4/BlockRotation.h"
#include "game4/Game4Looks.h"

#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"
#include "runtime/player.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SwapTile.h"

namespace game4 {

namespace {

constexpr int kHotspot = 28, kTiles = 12, kButtons = 6, kFrames = 10;
constexpr int kTurnMs = 500;     // one turn
constexpr int kTurnedTiles = 4;  // the tiles one turn moves
const char* const kContentClass = "quor823_446";
const char* const kTileClass = "Game4BlockTile";

const std::vector<tpl::SlotRow>& iconSlots() {
    static const std::vector<tpl::SlotRow> rows = {
        {.instance = "icon1", .cls = "quor472_451", .item = kIcon1, .piece = false, .flag = "icon1_hitted",
         .what = say("icon1")},
        {.instance = "icon2", .cls = "quor480_453", .item = kIcon2, .piece = false, .flag = "icon2_hitted",
         .what = say("icon2")},
        {.instance = "icon3", .cls = "quor509_458", .item = 25, .piece = false, .flag = "icon3_hitted",
         .what = say("icon3")},
        {.instance = "icon4", .cls = "quor478_452", .item = 26, .piece = false, .flag = "icon4_hitted",
         .what = say("icon4")},
    };
    return rows;
}

// Button k turns the block (top left, bottom left, bottom right, top right): entry i of the
// turn moves tile rot[i] to the place of tile to[i], taking the face of tile from[i].
struct Turn {
    // Each row is a cycle: to[i] is the entry of rot after rot[i] and from[i] the one before it,
    // wrapping round, so the three lists hold the same four tiles. With button 1, tile 1 slides to
    // the place of tile 4 and then takes the face of tile 2, the tile that slid to place 1.
    int rot[kTurnedTiles], to[kTurnedTiles], from[kTurnedTiles];
};
const Turn kTurns[kButtons] = {
    {{1, 4, 5, 2}, {4, 5, 2, 1}, {2, 1, 4, 5}},       {{2, 5, 6, 3}, {5, 6, 3, 2}, {3, 2, 5, 6}},
    {{4, 7, 8, 5}, {7, 8, 5, 4}, {5, 4, 7, 8}},       {{5, 8, 9, 6}, {8, 9, 6, 5}, {6, 5, 8, 9}},
    {{7, 10, 11, 8}, {10, 11, 8, 7}, {8, 7, 10, 11}}, {{8, 11, 12, 9}, {11, 12, 9, 8}, {9, 8, 11, 12}},
};

constexpr double kPitch = 72, kLeft = -150, kTop = -108;

// Tiles count from 1, along the rows: tile 5 is column 1, row 1 counted from 0, so it stands at
// (-78, -36).
rt::Point tileAt(int k) { return {kLeft + ((k - 1) % 3) * kPitch, kTop + ((k - 1) / 3) * kPitch}; }

}  // namespace

quor542_444::quor542_444() : HotspotPuzzle(9) {}

// Returns false, with nothing armed, once the puzzle is solved. Filled icon slots are remembered
// in Icons_hitted, so a later opening goes straight to the board, which starts again from numArr.
bool quor542_444::opening() {
    // Entry 0 is unused, so tile k reads entry k. The start has three tiles of each face, as the
    // goal does; turns only move faces about, so a changed start layout must keep these numbers.
    numArr = {0, 4, 2, 3, 2, 1, 4, 3, 4, 1, 1, 2, 3};
    crctArr = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    mArr1.clear();
    eArr1.clear();
    tArr1.clear();
    ended = 0;
    NHouseMc4* g = game();
    if (!g) return true;
    if (g->myVar().RotateDone) return false;
    if (g->myVar().Icons_hitted) {
        // The tiles and turn buttons are placed on frame 2 only, so the content has to be there
        // before fun1 looks them up.
        if (rt::Clip* c = content()) c->gotoAndStop(std::string_view("a2"));
        fun1();
    } else {
        IconFun();
    }
    return true;
}

// Runs at opening and again from slotFilled. Setting Icons_hitted before the board is armed makes
// the switch happen once; until then the slots are armed again, and only while the content still
// stands on frame 1.
void quor542_444::IconFun() {
    NHouseMc4* g = game();
    auto* c = dynamic_cast<tpl::StageClip*>(content());
    if (!g || !c) return;
    if (tpl::allFilled(*g, iconSlots()) && !g->myVar().Icons_hitted) {
        g->myVar().Icons_hitted = true;
        c->gotoAndStop(std::string_view("a2"));
        fun1();
        return;
    }
    if (c->currentFrame() == 1) c->armStages(1);
}

void quor542_444::fun1() {
    for (int k = 1; k <= kTiles; ++k) {
        auto* t = dynamic_cast<tpl::SwapTile*>(part("m" + std::to_string(k)));
        if (!t) continue;
        t->tabEnabled = false;
        t->gotoAndStop(numArr[static_cast<std::size_t>(k)]);
        // The home place is noted while the tile stands still: fun2 uses it as the goal of the
        // tweens and endFun to put the tile back.
        t->dx = t->x;
        t->dy = t->y;
    }
    armButtons("r", kButtons);
    // The buttons turn without the hand pointer.
    for (int k = 1; k <= kButtons; ++k)
        if (rt::Clip* b = part("r" + std::to_string(k))) b->useHandCursor = false;
}

void quor542_444::fun2(int k) {
    NHouseMc4* g = game();
    if (!g || k < 1 || k > kButtons || !player()) return;
    g->playSound("numtext");
    // Input stays off until endFun has run for the fourth tile, so a second turn cannot overwrite
    // the lists and the count of this one.
    g->DisabledFunc();
    const Turn& turn = kTurns[k - 1];
    mArr1.assign(turn.rot, turn.rot + kTurnedTiles);
    tArr1.assign(turn.to, turn.to + kTurnedTiles);
    eArr1.assign(turn.from, turn.from + kTurnedTiles);
    ended = 0;
    // Every face is read before any tile changes.
    for (int i = 0; i < kTurnedTiles; ++i) {
        auto* moving = dynamic_cast<tpl::SwapTile*>(part("m" + std::to_string(turn.rot[i])));
        rt::Clip* from = part("m" + std::to_string(turn.from[i]));
        rt::Clip* to = part("m" + std::to_string(turn.to[i]));
        if (!moving || !from || !to) return;
        // The new face waits in fm while the tile slides with its old one; endFun shows it.
        moving->fm = from->currentFrame();
    }
    for (int i = 0; i < kTurnedTiles; ++i) {
        auto* moving = dynamic_cast<tpl::SwapTile*>(part("m" + std::to_string(turn.rot[i])));
        // No null test is needed: the tiles of to are those of rot, and the loop above has found
        // each of them as a SwapTile.
        auto* to = dynamic_cast<tpl::SwapTile*>(part("m" + std::to_string(turn.to[i])));
        rt::TweenDesc s;
        s.durationMs = kTurnMs;
        s.x = to->dx;
        s.y = to->dy;
        s.onComplete = [this] { endFun(); };
        player()->tweens().to(moving, std::move(s));
    }
}

// The first three calls only count; the fourth settles the block. Putting the tiles home and
// changing their faces together leaves the picture as the slide ended. From the start layout,
// button 1 turns the top left block from 4 2 over 2 1 into 2 1 over 4 2.
void quor542_444::endFun() {
    if (++ended < kTurnedTiles) return;
    ended = 0;
    for (int tile : mArr1)
        if (auto* t = dynamic_cast<tpl::SwapTile*>(part("m" + std::to_string(tile)))) {
            t->x = t->dx;
            t->y = t->dy;
            t->gotoAndStop(t->fm);
        }
    if (NHouseMc4* g = game()) g->EnabledFunc();
    checkFun();
}

// The first tile that is missing or shows another face ends the test, so RotateDone is set only
// with all twelve right.
void quor542_444::checkFun() {
    for (int k = 1; k <= kTiles; ++k) {
        rt::Clip* t = part("m" + std::to_string(k));
        if (!t || t->currentFrame() != crctArr[static_cast<std::size_t>(k)]) return;
    }
    NHouseMc4* g = game();
    if (!g) return;
    g->myVar().RotateDone = true;
    disarmButtons("r", kButtons);
    solved(500);
}

void quor542_444::reread() {
    if (NHouseMc4* g = game()) tpl::boardShown(*g, content(), iconSlots(), "Icons_hitted");
}

void quor542_444::rewards() { offer("key2", "key2Num", kKey2, doneWhenAll({"key2Num"}, "mv28Done")); }

void registerBlockRotation(rt::Registry& registry) {
    registerSlots(registry, iconSlots());
    const rt::Colour faces[] = {kBlockRed, kBlockBlue, kBlockGreen, kBlockYellow};
    const char* const names[] = {"1", "2", "3", "4"};
    rt::Timeline tile;
    tile.frames = 4;
    tile.autoplay = false;
    // Frame f is face f, the number that numArr and crctArr hold.
    for (int f = 1; f <= 4; ++f) tile.frameLooks[f] = tpl::labelledBox(66, 66, faces[f - 1], names[f - 1], 18);
    registry.add<tpl::SwapTile>(kTileClass, tile);

    rt::Timeline content = contentTimeline({rt::box(-330, -150, 660, 300, kContentFace)}, 2);
    // Frame 1 carries the icon slots and frame 2, reached by its label, the board.
    content.labels = {{"a2", 2}};
    content.frameLooks[1] = {tpl::words(say(kContentClass, 1), -330, -144, 660, 24, 15)};
    content.frameLooks[2] = {tpl::words(say(kContentClass, 2), 90, -60, 220, 120, 15)};
    // The four slots stand 120 apart, at x -180, -60, 60 and 180.
    for (std::size_t k = 0; k < iconSlots().size(); ++k)
        content.placements.push_back(rt::place(iconSlots()[k].cls, iconSlots()[k].instance, 1, 1, -180 + static_cast<double>(k) * 120, -10));
    for (int k = 1; k <= kTiles; ++k) {
        const rt::Point p = tileAt(k);
        content.placements.push_back(rt::place(kTileClass, "m" + std::to_string(k), 2, 2, p.x, p.y));
    }
    // Button k stands where the four tiles of its block meet.
    for (int k = 1; k <= kButtons; ++k) {
        // Six buttons in three rows of two. Button 4 is column 1, row 1, at (-42, 0), the middle
        // of tiles 5, 6, 8 and 9, which are the tiles of its row in kTurns; the two layouts must
        // stay in step.
        const int col = (k - 1) % 2, row = (k - 1) / 2;
        rt::Placement b = asControl(rt::place("", "r" + std::to_string(k), 2, 2, kLeft + kPitch / 2 + col * kPitch,
                                              kTop + kPitch / 2 + row * kPitch));
        b.look = {rt::ellipse(-20, -20, 40, 40, kTurnButton, kTurnRim),
                  rt::label(say(std::string(kContentClass) + "/" + b.name), -20, -20, 40, 40, 11)};
        content.placements.push_back(b);
    }
    tpl::addMember<tpl::StageClip>(registry, kContentClass, slotBoard(iconSlots()), std::move(content));

    rt::Timeline tl = hotspotTimeline(kHotspot, kFrames, kContentClass);
    placeRewards(tl, kHotspot, {"key2"});
    registry.add<quor542_444>("quor542_444", tl);
}

}  // namespace game4
