// Game 3's views and close-ups: what each shows behind its clips, where the hotspots, the
// state twins, the sock and the cutter stand, and which clip fills each close-up.
#include "game3/Game3Content.h"

#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"

namespace game3 {

namespace {

// The state twins, each in the room view whose hotspot opens its close-up: in a row beneath
// the hotspots, scaled to about 100 units; the two twins that offer rewards larger, in a row
// of their own, so their pick-ups can be tapped.
struct TwinSpot {
    std::string cls, view;
    double x, y, scale;
};

const std::vector<TwinSpot> kTwinSpots = {
    // main
    {"eresrfsfdsf_64", "main", 215, 470, 0.16}, {"Symbol8_99", "main", 325, 470, 0.2},  {"Symbol10_96", "main", 435, 470, 0.25},
    {"sfsdfsfg_54", "main", 545, 470, 0.22},    {"eresrfsdfdf_88", "main", 655, 470, 0.25}, {"tgtfhfghg_49", "main", 765, 470, 0.27},
    {"qwewqwd_52", "main", 875, 470, 0.27},
    // f1
    {"Symbol7copy5_280", "f1", 330, 310, 0.3}, {"eeertgrdtgdf_300", "f1", 680, 310, 0.33}, {"wqeaasr_283", "f1", 250, 480, 0.22},
    {"dadasd_293", "f1", 420, 480, 0.22},      {"esadsfs_291", "f1", 590, 480, 0.27},      {"fghfghfgh_271", "f1", 760, 480, 0.22},
    // f2
    {"afdsfdff_315", "f2", 250, 440, 0.25}, {"gfgh_307", "f2", 420, 440, 0.22}, {"gfhfhfg_331", "f2", 590, 440, 0.27},
    // f3
    {"sdszfdfg_338", "f3", 220, 450, 0.27}, {"dfdxgfghfh_348", "f3", 350, 450, 0.22}, {"zfdfdfgg_359", "f3", 480, 450, 0.27},
    {"dgdfgfg_340", "f3", 610, 450, 0.22},  {"esfrsfg_335", "f3", 740, 450, 0.27},
};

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
    tl.frameLooks[closeUpFrame(4)].push_back(words("Scratched on the wall:  2  4  3  5", 560, 110, 420, 28, 18));
    auto& pl = tl.placements;
    // Close-up clips, each at the middle of its close-up.
    auto closeUp = [&](const CloseUpClip& c) {
        pl.push_back(rt::place(c.cls, c.instance, closeUpFrame(c.closeUp), closeUpFrame(c.closeUp), kCloseUpX, kCloseUpY));
    };
    for (const auto& c : lockClips()) closeUp(c);
    for (const auto& c : propClips()) closeUp(c);
    // Room views: the twins, the sock of "main" and the cutter of "f3".
    for (const auto& t : kTwinSpots) {
        rt::Placement p = rt::place(t.cls, t.cls, viewFrame(t.view), viewFrame(t.view), t.x, t.y);
        p.scaleX = p.scaleY = t.scale;
        pl.push_back(p);
    }
    rt::Placement sock = rt::place("Symbol71_46", "Symbol71_46", 4, 4, 330, 310);
    pl.push_back(sock);
    rt::Placement tc = rt::place("G3Cutter", "tc", 7, 7, 880, 300);
    tc.caption = itemName(kCutter);
    tc.control = true;
    pl.push_back(tc);
}

}  // namespace game3
