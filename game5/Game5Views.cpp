// Game 5's room views: the spot table, the room controllers with their hotspots, the Down
// wrappers, the clips lying on the room pictures, and the placements of the document
// timeline. The item panel, the bar, the proxy and the time are Game5Panel's.
#include <memory>

#include "game5/DownWrapper.h"
#include "game5/Game5Content.h"
#include "game5/Game5Looks.h"
#include "game5/Game5SpotParts.h"
#include "game5/Game5Tables.h"
#include "game5/InputBlocker.h"
#include "game5/NHouseMc5.h"
#include "game5/RevealClue.h"
#include "game5/RoomController.h"
#include "template/document/ItemProxy.h"
#include "template/document/DocumentClasses.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/FlagClip.h"
#include "template/families/StageClip.h"
#include "template/select/SelectClasses.h"

namespace game5 {

namespace {

using tpl::atFrame;
using tpl::FamilyHost;
using tpl::FlagClipDesc;

// The grid of the room pictures: four columns and three rows of places.
constexpr double kCol[] = {210, 410, 610, 810}, kRow[] = {150, 290, 430};

const char* const kHotspotClass = "G5Hotspot";
const char* const kControllers[] = {"", "Symbol36_41", "Symbol59_258", "Symbol143_347", "Symbol146_449"};

// The inverse of roomOfFrame for rooms 1 to 4: room 1 is frame 4, room 4 is frame 7. Nothing
// checks the range.
int frameOfRoom(int room) { return kMainFrame + room - 1; }

// ------------------------------------------------------------------ the clips lying in the rooms

struct LyingPickup {
    // The class name also serves as the instance name on the document timeline. `col` and `row`
    // count from 0 into kCol and kRow.
    std::string cls;
    int room;
    std::string flag;
    int item;
    int col, row;
};

// The single pick-ups, each on the picture of its room, outside every spot.
const std::vector<LyingPickup>& lyingPickups() {
    // Col 0, row 2 puts the kite at 210, 430. These places must stay clear of the cells that
    // spotPlaces gives to the same room, and of the doll box, the clues and the door placed in
    // addDocumentPlacements.
    static const std::vector<LyingPickup> rows = {
        {.cls = "Symbol151_147", .room = 1, .flag = "kite1_taken", .item = 1, .col = 0, .row = 2},
        {.cls = "Symbol149_143", .room = 1, .flag = "piece1_taken", .item = 17, .col = 1, .row = 2},
        {.cls = "Symbol150_145", .room = 1, .flag = "piece2_taken", .item = 16, .col = 2, .row = 2},
        {.cls = "Symbol152_336", .room = 2, .flag = "piece3_taken", .item = 14, .col = 3, .row = 1},
        {.cls = "Symbol154_338", .room = 2, .flag = "doll1_taken", .item = 4, .col = 0, .row = 2},
        {.cls = "Symbol159_341", .room = 2, .flag = "doll3_taken", .item = 3, .col = 1, .row = 2},
        {.cls = "_54g6_350", .room = 3, .flag = "piece4_taken", .item = 20, .col = 3, .row = 1},
        {.cls = "Symbol155_440", .room = 3, .flag = "doll2_taken", .item = 2, .col = 3, .row = 2},
        {.cls = "Symbol156_468", .room = 4, .flag = "piece12_taken", .item = 12, .col = 0, .row = 1},
        {.cls = "Symbol158_470", .room = 4, .flag = "soap_taken", .item = 21, .col = 1, .row = 1},
    };
    return rows;
}

using tpl::addMember;

void registerLyingClips(rt::Registry& registry) {
    for (const auto& p : lyingPickups()) {
        rt::Timeline tl;
        // The item sits at 0, 0 of its clip, since the document placement brings the position; the
        // spot clips, by contrast, carry theirs inside.
        tl.placements.push_back(itemBox("pt1", 1, 1, 0, 0, p.item));
        auto s = std::make_shared<FlagClipDesc>();
        s->frames[1].stop = true;
        // No closing action: these clips belong to no spot, so there is nothing to finish once the
        // item is taken.
        s->frames[1].rewards = {{"pt1", p.flag, p.item, {}}};
        tpl::addFlagClip(registry, p.cls, s, std::move(tl), true);
    }

    // The doll box of room main: a tap on its lid opens it, and doll 4 lies inside.
    {
        rt::Timeline tl;
        tl.frames = 27;
        tl.autoplay = false;
        tl.doneFrom = 27;
        tl.frameLooks[1] = {rt::box(-75, -50, 150, 100, kRoomFill)};
        tl.frameLooks[2] = tpl::labelledBox(150, 100, kRoomFill, words()("Symbol111_54", 2), 12);
        tl.frameLooks[27] = {rt::box(-75, -50, 150, 100, kDoneFill), rt::label(words()("Symbol111_54", 27), -75, 23, 150, 22, 12)};
        tl.placements.push_back(tpl::placeControl("mc", 1, 1, 0, 0, 130, 80, kAreaFill, words()("Symbol111_54/mc")));
        tl.placements.push_back(itemBox("pt1", 27, 27, 0, -8, 5));  // above the words "doll box, open"
        auto s = std::make_shared<tpl::StageClipDesc>();
        // Frames 2 to 26 play the lid's opening. Input returns on 26, just before the stop on 27,
        // so that the doll can be tapped there.
        s->clip.frames[2].inputOff = true;
        s->clip.frames[26].inputOn = true;
        s->clip.frames[27].stop = true;
        s->clip.frames[27].rewards = {{"pt1", "piece5_taken", 5, {}}};
        s->stages = {stage(atFrame(1), "mc", 0, "open1", atFrame(2), true, atFrame(27))};
        addMember<tpl::StageClip>(registry, "Symbol111_54", s, std::move(tl));
    }

    // The exit door of room f2: the screw opens it, and the escape ends the game.
    {
        rt::Timeline tl;
        tl.frames = 57;
        tl.autoplay = false;
        tl.doneFrom = 57;
        const std::string door = "Symbol2copy2_428";
        tl.frameLooks[1] = {rt::box(-80, -100, 160, 200, kExitDoor), rt::label(words()(door, 1), -80, -96, 160, 20, 14)};
        tl.frameLooks[2] = tpl::labelledBox(160, 200, kInk, words()(door, 2), 14);
        tl.frameLooks[57] = tpl::labelledBox(160, 200, kExitOpen, words()(door, 57), 14);
        tl.placements.push_back(tpl::placeControl("mc1", 1, 1, 0, 12, 124, 150, kAreaFill, words()(door + "/mc1")));
        auto s = std::make_shared<tpl::StageClipDesc>();
        // Input goes off for the run and this clip doesn't turn it on again: the run leads to
        // endRun on frame 57, not back into the room.
        s->clip.frames[2].inputOff = true;
        // Takes the right arrow away as the door starts to open. The host may not be this game and
        // the arrow may be absent, so both are checked first.
        s->clip.frames[2].call = [](FamilyHost& h) {
            if (NHouseMc5* g = NHouseMc5::of(h))
                if (rt::Clip* right = g->arrow("Right_btn")) right->visible = false;
        };
        s->clip.frames[57].stop = true;
        s->clip.frames[57].call = [](FamilyHost& h) {
            if (NHouseMc5* g = NHouseMc5::of(h)) g->endRun(0);
        };
        // The screw, item 8, is consumed by its use. screw_hitted is also the flag in the config's
        // wonFlags, so the two names must change together.
        s->stages = {stage(atFrame(1), "mc1", kScrew, "screw_hitted", atFrame(2), true, atFrame(57))};
        addMember<tpl::StageClip>(registry, door, s, std::move(tl));
    }

    // The reveal clue of room main and the still animation of room f1.
    {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[2] = tpl::labelledBox(170, 100, kClueFill, words()("darf_154", 2), 12);
        tl.placements.push_back(tpl::placeControl("cc", 1, 1, 0, 0, 150, 90, kAreaFill, words()("darf_154/cc")));
        registry.add<darf_154>("darf_154", tl);
        rt::Timeline still;
        still.frames = 22;
        still.autoplay = false;
        still.look = {rt::box(-75, -45, 150, 90, kCurtain), rt::label(words()("darf_182"), -75, -10, 150, 20, 12)};
        registry.add<darf_182>("darf_182", still);
    }
}

// ------------------------------------------------------------------ controllers and wrappers

void registerRooms(rt::Registry& registry) {
    // The hotspots of all four rooms use this one class. At 150 by 100 they fit the grid, whose
    // places lie 200 apart across and 140 down, leaving gaps of 50 and 40.
    rt::Timeline hot;
    hot.frames = 2;
    hot.autoplay = false;
    hot.frameLooks[1] = {rt::box(-75, -50, 150, 100, 0x30FFFFFF, kInk, 2)};
    hot.frameLooks[2] = {rt::box(-75, -50, 150, 100, 0x18000000, kInk, 1)};
    registry.addPlain(kHotspotClass, hot);

    for (int room = 1; room <= 4; ++room) {
        rt::Timeline tl;
        const int n = kSpotCount[static_cast<std::size_t>(room)];
        // A spot without a place is left out (the registration names it, checkSpotNames).
        for (int k = 1; k <= n; ++k)
            if (const SpotPlace* p = spotPlace(room, k))
                tl.placements.push_back(rt::place(p->cls, "m" + std::to_string(k), 1, 1, 0, 0));
        // A second loop puts all hotspots after all clips in the placement list. Clip m3 and
        // hotspot d3 share the spot's number 3; a skipped spot leaves a gap, and the others keep
        // their numbers.
        for (int k = 1; k <= n; ++k) {
            const SpotPlace* p = spotPlace(room, k);
            if (!p) continue;
            // The hotspot needs the spot's position, whereas the clip above stands at 0, 0 and
            // draws its room look at that position itself.
            rt::Placement h = rt::place(kHotspotClass, "d" + std::to_string(k), 1, 1, p->x, p->y);
            h.caption = words()(p->cls);
            h.control = true;
            tl.placements.push_back(h);
        }
        registry.add(kControllers[room], [room] { return std::make_shared<RoomController>(room); }, std::move(tl));
    }

    // Written once for both wrappers: frames 1 to 3 suit the shared one, and the copy for room
    // main is cut to frame 1 below.
    const rt::Placement down = tpl::placeControl("Down_btn", 1, 3, kCX, kRoomArea.y + kRoomArea.h + 38, 140, 44, kArrowFill,
                                                 tpl::standardCaption("Down_btn"));
    rt::Timeline mainWrap;
    mainWrap.placements = {rt::place(kControllers[1], "dor", 1, 1, 0, 0), down};
    // back() is the Down button only while it is the last entry in the list; anything added after
    // it would be cut short instead.
    mainWrap.placements.back().to = 1;
    registry.add<DownWrapper>("Symbol40_40", mainWrap);
    // One wrapper for rooms f1, f2 and f3: a frame per room, labelled after its view.
    rt::Timeline wrap;
    wrap.frames = 3;
    wrap.autoplay = false;
    wrap.labels = {{"f1", 1}, {"f2", 2}, {"f3", 3}};
    // Room 2 sits on frame 1, room 3 on 2 and room 4 on 3, matching the labels. Each controller
    // has a single frame, so just one "dor" exists at a time.
    for (int room = 2; room <= 4; ++room)
        wrap.placements.push_back(rt::place(kControllers[room], "dor", room - 1, room - 1, 0, 0));
    wrap.placements.push_back(down);
    registry.add<DownWrapper>("Symbol141_257", wrap);
}

}  // namespace

const std::vector<SpotPlace>& spotPlaces() {
    // Turns grid cells into stage points: column 1, row 1 becomes 410, 290. This local `at` hides
    // the function of the same name, which reads this very table through spotPlace and so can't be
    // used while it is being built.
    auto at = [](int room, int spot, std::string cls, int col, int row) {
        return SpotPlace{room, spot, std::move(cls), kCol[col], kRow[row]};
    };
    static const std::vector<SpotPlace> rows = {
        at(1, 1, "Symbol126_127", 0, 0),
        at(1, 2, "Symbol95_95", 1, 0),
        at(1, 3, "Symbol120_110", 2, 0),
        at(1, 4, "Symbol131_129", 3, 0),
        at(1, 5, "wdrfawg_62", 0, 1),
        at(1, 6, "Symbol105_101", 1, 1),
        at(1, 7, "Symbol75_51", 2, 1),
        at(2, 1, "Symbol78copy_303", 0, 0),
        at(2, 2, "Symbol56_286", 1, 0),
        at(2, 3, "Symbol70_261", 2, 0),
        at(2, 4, "Symbol115_309", 3, 0),
        at(2, 5, "Symbol134_330", 0, 1),
        at(2, 6, "Symbol66_297", 1, 1),
        at(2, 7, "Symbol63_293", 2, 1),
        at(3, 1, "Symbol96_402", 0, 0),
        at(3, 2, "Symbol71_366", 1, 0),
        at(3, 3, "Symbol108_414", 2, 0),
        at(3, 4, "Symbol47_356", 3, 0),
        at(3, 5, "Symbol82_396", 0, 1),
        at(3, 6, "Symbol128_379", 1, 1),
        at(4, 1, "Symbol50_453", 0, 0),
        at(4, 2, "Symbol97_462", 1, 0),
        at(4, 3, "Symbol68_456", 2, 0),
    };
    return rows;
}

// Returns a pointer into the static table, valid as long as the app runs, or null when no row
// fits. With two rows for one spot the first wins; checkSpotNames reports such a pair.
const SpotPlace* spotPlace(int room, int spot) {
    for (const auto& p : spotPlaces())
        if (p.room == room && p.spot == spot) return &p;
    return nullptr;
}

// Checks both ways: first that each spot has exactly one row, then that each row names a real spot
// and a registered class. It reads the class registry, so it has to run after the classes are
// registered. A problem doesn't stop the check, so one call covers the whole list.
void checkSpotNames(tpl::NameCheck& check, const std::vector<SpotPlace>& places) {
    for (int room = 1; room < static_cast<int>(kSpotCount.size()); ++room)
        for (int spot = 1; spot <= kSpotCount[static_cast<std::size_t>(room)]; ++spot) {
            int rows = 0;
            // Adds 1 for each match, so both a missing spot (0) and a doubled one (2) are
            // reported.
            for (const auto& p : places) rows += p.room == room && p.spot == spot;
            if (rows != 1)
                check.problem("spotPlaces", std::to_string(rows) + " places for spot " + std::to_string(spot) +
                                                " of room " + std::to_string(room) + " (one needed)");
        }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const SpotPlace& p = places[i];
        const std::string row = "spotPlaces: row " + std::to_string(i + 1) + " (room " + std::to_string(p.room) +
                                " spot " + std::to_string(p.spot) + ")";
        // The room's range is tested before it indexes kSpotCount, which holds five entries; room
        // 5 fails there and the lookup is never reached.
        const bool known = p.room >= 1 && p.room < static_cast<int>(kSpotCount.size()) && p.spot >= 1 &&
                           p.spot <= kSpotCount[static_cast<std::size_t>(p.room)];
        if (!known) check.problem(row, "no such spot in game 5's rooms");
        if (!check.book().registry().has(p.cls)) check.problem(row, "no class \"" + p.cls + "\" registered");
    }
}

void registerViewClasses(rt::Registry& registry) {
    registerLyingClips(registry);
    registerRooms(registry);
    registerPanel(registry);
    registerBarAndProxy(registry);
}

void addDocumentPlacements(rt::Timeline& tl) {
    // The order of these pushes is the stacking: room pictures first, then the wrappers with their
    // close-ups, then the arrows, buttons and panel on top.
    auto& pl = tl.placements;
    const int first = kMainFrame, last = kF3Frame;
    // On the room pictures, beneath each room's close-ups: the clue of lock 5 in f3 and the
    // clips lying in the rooms.
    pl.push_back(noteBox("buttons", kF3Frame, kF3Frame, kCol[3], kRow[0], 150, 100, words()("buttons"), 16, kButtonsClue));
    for (const auto& p : lyingPickups()) {
        const int f = frameOfRoom(p.room);
        pl.push_back(rt::place(p.cls, p.cls, f, f, kCol[p.col], kRow[p.row]));
    }
    pl.push_back(rt::place("Symbol111_54", "Symbol111_54", kMainFrame, kMainFrame, kCol[3], kRow[1]));
    pl.push_back(rt::place("darf_154", "darf_154", kMainFrame, kMainFrame, kCol[3], kRow[2]));
    pl.push_back(rt::place("darf_182", "darf_182", kF1Frame, kF1Frame, kCol[2], kRow[2]));
    // Off the grid: at 160 by 200 the door covers x 550 to 710 and y 260 to 460, the free third
    // column of room f2 below the top row.
    pl.push_back(rt::place("Symbol2copy2_428", "Symbol2copy2_428", kF2Frame, kF2Frame, 630, 360));
    // The Down wrappers: one placement per view, so each showing makes a new wrapper and
    // controller.
    pl.push_back(rt::place("Symbol40_40", "Symbol40_40", kMainFrame, kMainFrame, 0, 0));
    for (int f = kF1Frame; f <= kF3Frame; ++f) pl.push_back(rt::place("Symbol141_257", "Symbol141_257", f, f, 0, 0));

    // The arrows and buttons, over the room pictures and beside the close-ups.
    pl.push_back(tpl::placeControl("Right_btn", first, last, 985, 290, 64, 100, kArrowFill, tpl::standardCaption("Right_btn")));
    // Placed, never shown: the left arrow, and the document's up and down arrows that lead nowhere.
    for (const char* name : {"Left_btn", "Up_btn", "Down_btn"}) {
        // This Down_btn is a different clip from the one in the wrappers, which is the button the
        // player sees. The three can share one place because none of them shows.
        rt::Placement p = tpl::placeControl(name, first, last, 140, 290, 50, 80, kArrowFill, tpl::standardCaption(name));
        p.visible = false;
        pl.push_back(p);
    }
    pl.push_back(tpl::placeControl("next_bg", first, last, 50, 545, 84, 44, kArrowFill, words()("next_bg")));
    pl.push_back(rt::place("G5Clock", "tmt", first, last, 665, 35));
    // The exit button of game 1, used as it is.
    pl.push_back(rt::place("Symbol224copy_170", "dm", first, last, 145, 545));
    pl.push_back(rt::place("Symbol47_184", "pannals", first, last, 8, 160));
    // Starts at the same closed position that the config gives as panelClosed, so the two must
    // change together.
    pl.push_back(rt::place("G5Panel", "panel", first, last, kOffStageX, kPanelClosedY));
    pl.push_back(rt::place("G5Proxy", "called", first, last, -500, 0));
}

}  // namespace game5
