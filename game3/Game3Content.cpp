// Game 3's views and close-ups: what each shows behind its clips, where the hotspots, the
// state twins, the sock and the cutter stand, and which clip fills each close-up.
#include "game3/Game3Content.h"

#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"

namespace game3 {

namespace {

// The state twins, each under the hotspot that opens its close-up (the door's twin under the
// net's, whose close-up leads to it), at the hotspot's x: the small ones in a row just under
// the hotspots, the net's door and the two twins that offer rewards (larger, so their pick-ups
// can be tapped) in a row of their own lower down.
struct TwinSpot {
    std::string cls, hotspot;
    double y, scale;
};

constexpr double kTwinRow = 262, kLowRow = 420;

const std::vector<TwinSpot> kTwinSpots = {
    // main
    {"eresrfsfdsf_64", "m1", kTwinRow, 0.16}, {"Symbol8_99", "m2", kTwinRow, 0.2}, {"Symbol10_96", "m2", kLowRow, 0.25},
    {"sfsdfsfg_54", "m3", kTwinRow, 0.22},     {"eresrfsdfdf_88", "m4", kTwinRow, 0.25}, {"tgtfhfghg_49", "m5", kTwinRow, 0.27},
    {"qwewqwd_52", "m6", kTwinRow, 0.27},
    // f1
    {"Symbol7copy5_280", "m7", kLowRow, 0.3}, {"eeertgrdtgdf_300", "m10", kLowRow, 0.33}, {"wqeaasr_283", "m8", kTwinRow, 0.22},
    {"dadasd_293", "m9", kTwinRow, 0.22},     {"esadsfs_291", "m11", kTwinRow, 0.27},     {"fghfghfgh_271", "m12", kTwinRow, 0.22},
    // f2
    {"afdsfdff_315", "m13", kTwinRow, 0.25}, {"gfgh_307", "m14", kTwinRow, 0.22}, {"gfhfhfg_331", "m15", kTwinRow, 0.27},
    // f3
    {"sdszfdfg_338", "m16", kTwinRow, 0.27}, {"dfdxgfghfh_348", "m17", kTwinRow, 0.22}, {"zfdfdfgg_359", "m18", kTwinRow, 0.27},
    {"dgdfgfg_340", "m19", kTwinRow, 0.22},  {"esfrsfg_335", "m20", kTwinRow, 0.27},
};

const tpl::HotspotRow* hotspotRow(const std::string& name) {
    for (const auto& h : config().hotspots)
        if (h.name == name) return &h;
    return nullptr;
}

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
    for (const auto& t : kTwinSpots) {
        const tpl::HotspotRow* h = hotspotRow(t.hotspot);
        if (!h || !h->area) continue;
        rt::Placement p = rt::place(t.cls, t.cls, viewFrame(h->view), viewFrame(h->view), h->area->centre().x, t.y);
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

std::vector<std::pair<std::string, std::string>> miniatures() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& t : kTwinSpots) out.emplace_back(t.cls, t.hotspot);
    return out;
}

}  // namespace game3
