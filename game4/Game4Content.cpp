// Layout (game units, stage 1024 x 600): the shell's buttons stand along the top right
// (y 10..60); a room view's hotspots stand in two rows (y 80..340) inside the area a close-up
// covers (x 80..944, y 70..470), its arrows at its left and right edges (x 15..65 and
// 959..1009), and the bar at the bottom left (x 30..479, y 478..596), beside the item-name
// text and the clock text. The item panel opens over the middle (x 310..880, y 66..466).
#include "game4/Game4Content.h"
#include "game4/Game4Looks.h"

#include "game4/ArrowTarget.h"
#include "game4/BallPath.h"
#include "game4/BlockRotation.h"
#include "game4/Clock.h"
#include "game4/CloseUpContent.h"
#include "game4/ColourBoard.h"
#include "game4/ExitDoor.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Locks.h"
#include "game4/Game4Panel.h"
#include "game4/Game4Props.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "game4/RoundsBoard.h"
#include "game4/SlidingTiles.h"
#include "game4/SoapBox.h"
#include "game4/SymbolSlide.h"
#include "game4/WoodPuzzle.h"
#include "template/document/DocumentClasses.h"
#include "template/families/FamilyLooks.h"
#include "template/select/SelectClasses.h"

namespace game4 {

namespace {


const char* const kBarClass = "quor592_132";
const char* const kStripClass = "quor592_132_content";
const char* const kNamesClass = "Game4ItemNames";
const char* const kClockTextClass = "Game4ClockText";

void registerTexts(rt::Registry& registry) {
    // The item-name text: frame n names item n, "end" (frame 31) is blank.
    rt::Timeline names;
    names.frames = kItemCount + 1;
    names.autoplay = false;
    names.labels = {{"end", kItemCount + 1}};
    for (int n = 1; n <= kItemCount; ++n)
        names.frameLooks[n] = {rt::label(itemNames()[static_cast<std::size_t>(n - 1)], 0, 0, 240, 28, 18, kText)};
    names.frameLooks[kItemCount + 1] = {};
    registry.addPlain(kNamesClass, names);
    rt::Timeline clock;
    rt::Placement t = rt::place("TextField", "timer_txt", 1, 1, 0, 0);
    t.look = {rt::box(0, 0, 80, 26, 0)};
    clock.placements.push_back(t);
    registry.addPlain(kClockTextClass, clock);
}

}  // namespace

void registerContentClasses(rt::Registry& registry) {
    tpl::registerSelectBar(registry, kBarClass, kStripClass, config(), barLayout(), true);
    registerTexts(registry);
    registry.add<quor444_52>("quor444_52", contentTimeline({}));
    registerPanel(registry);
    registerExitDoor(registry);
    registerClock(registry);
    registerColourBoard(registry);
    registerDialLocks(registry);
    registerSoapBox(registry);
    registerRoomProps(registry);
    registerArrowTarget(registry);
    registerWoodPuzzle(registry);
    registerSlidingTiles(registry);
    registerBallPath(registry);
    registerRoundsBoard(registry);
    registerSymbolSlide(registry);
    registerBlockRotation(registry);
}

void addViewPlacements(rt::Timeline& tl) {
    auto& pl = tl.placements;
    const int first = views().front().frame, last = views().back().frame;
    for (const auto& v : views()) pl.push_back(rt::place(v.containerClass, v.container, v.frame, v.frame, 0, 0));
    auto arrow = [&](const std::string& name, double x, double y, double w, double h, const std::string& text,
                     bool visible) {
        rt::Placement p = tpl::placeBox(name, first, last, x, y, w, h, kArrow, text);
        p.control = true;
        p.visible = visible;
        pl.push_back(p);
    };
    arrow("Right_btn", 984, 300, 50, 90, tpl::standardCaption("Right_btn"), true);
    arrow("Left_btn", 40, 300, 50, 90, tpl::standardCaption("Left_btn"), true);
    arrow("Up_btn", 512, 30, 80, 40, tpl::standardCaption("Up_btn"), false);
    // The document's own down button: the close-ups carry theirs; this one is never shown.
    arrow("Down_btn", 512, 580, 80, 30, tpl::standardCaption("Down_btn"), false);
    pl.push_back(rt::place(kNamesClass, "ntxt", first, last, 500, 500));
    pl.push_back(rt::place(kClockTextClass, "tmt", first, last, 500, 545));
    rt::Placement bar = rt::place(kBarClass, "pannals", first, last, kBarX, kBarY);
    bar.scaleX = bar.scaleY = kBarScale;
    pl.push_back(bar);
    pl.push_back(rt::place(kPanelClass, "panel", first, last, kOffStageX, kPanelClosedY));
    pl.push_back(rt::place("", "called", first, last, kOffStageX, 0));
}

}  // namespace game4
