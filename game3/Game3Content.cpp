// Game 3's views and close-ups: what each shows behind its clips, where the hotspots, the
// state twins, the sock and the cutter stand, and which clip fills each close-up.
#include "game3/Game3Content.h"

#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"

namespace game3 {

namespace {

int viewFrame(const std::string& view) { return view == "main" ? 4 : view == "f1" ? 5 : view == "f2" ? 6 : 7; }

}  // namespace

void registerContentClasses(rt::Registry& registry) {
    registerLocks(registry);
    registerProps(registry);
    registerPanelPages(registry);
    // The cutter of room "f3": frame 1 not offered (nothing drawn), frame 2 offered.
    registry.addPlain("G3Cutter", twoStates({}, {rt::box(-55, -35, 110, 70, kItemColour)}));
}

void addContentPlacements(rt::Timeline& tl) {
    // The net's close-up shows the line of the screw lock.
    tl.frameLooks[closeUpFrame(4)].push_back(words(wordsOf("NHouseMc3/f4"), 560, 110, 420, 28, 18));
    auto& pl = tl.placements;
    // Close-up clips, each at the middle of its close-up.
    auto closeUp = [&](const CloseUpClip& c) {
        pl.push_back(rt::place(c.cls, c.instance, closeUpFrame(c.closeUp), closeUpFrame(c.closeUp), kCloseUpX, kCloseUpY));
    };
    for (const auto& c : lockClips()) closeUp(c);
    for (const auto& c : propClips()) closeUp(c);
    // Room views: the twins, the sock of "main" and the cutter of "f3".
    for (const auto& lock : lockRows())
        for (const auto& t : lock.twins) {
            rt::Placement p = rt::place(t.name, t.name, viewFrame(lock.view), viewFrame(lock.view),
                                        lock.area->centre().x, t.y.value_or(0));
            p.scaleX = p.scaleY = t.scale;
            pl.push_back(p);
        }
    rt::Placement sock = rt::place("Symbol71_46", "Symbol71_46", 4, 4, 740, 420);
    pl.push_back(sock);
    rt::Placement tc = rt::place("G3Cutter", "tc", 7, 7, 880, 300);
    tc.caption = itemName(kCutter);
    tc.control = true;
    pl.push_back(tc);
}

}  // namespace game3
