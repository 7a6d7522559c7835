/*
 * Builds a room game's timeline and registers its bar, proxy and panel classes. `roomTimeline`
 * finds the span of room frames, then lays down arrows, marks, hotspots and bar, then the caller's
 * content, then panel and proxy. Both functions need the same `RoomClassNames`, since the
 * placements name the classes registered here.
 */
#include "template/room/RoomClasses.h"

#include <map>

#include "template/document/ItemProxy.h"
#include "template/document/PlaceLooks.h"

namespace tpl {

namespace {

constexpr rt::Colour kHotspot = 0x4000FF00;

rt::Placement mark(const std::string& name, int from, int to, double x, double y) {
    return rt::place("", name, from, to, x, y);
}

}  // namespace

rt::Timeline roomTimeline(const RoomConfig& config, const RoomClassNames& names,
                          const std::function<void(rt::Timeline&)>& content) {
    rt::Timeline tl = documentTimeline(config);
    int first = 0, last = 0;
    for (const auto& r : config.frameRows) {
        if (r.kind != FrameKind::RoomView && r.kind != FrameKind::CloseUp && r.kind != FrameKind::Escape) continue;
        // Zero stands for no room frame found yet. The result is one unbroken span: views on
        // frames 3 and 8 give 3 to 8, whatever lies between.
        if (!first || r.frame < first) first = r.frame;
        if (r.frame > last) last = r.frame;
    }
    auto& pl = tl.placements;
    if (first) {
        pl.push_back(standardButton("Right_btn", first, last, 990, 300, 50, 80, kStandardArrow));
        pl.push_back(standardButton("Left_btn", first, last, 135, 300, 50, 80, kStandardArrow));
        pl.push_back(standardButton("Up_btn", first, last, 512, 30, 80, 40, kStandardArrow));
        pl.push_back(standardButton("Down_btn", first, last, 512, 570, 110, 40, kStandardArrow));
        pl.push_back(mark("v1", first, last, 5, 5));
        pl.push_back(mark("v2", first, last, 1019, 5));
        pl.push_back(mark("v3", first, last, 5, 595));
        // Hotspots on their areas; those without one laid out in a grid on their views.
        std::map<std::string, int> perView;
        for (const auto& h : config.hotspots) {
            const FrameRow* view = config.row(h.view);
            // A hotspot naming an unknown view is skipped.
            if (!view) continue;
            rt::Rect at;
            if (h.area) {
                at = *h.area;
            } else {
                // Counted per view, and by hotspots without an area alone, so the grid has no
                // gaps. The eighth one (i = 7) lands in column 1, row 1, at 315, 260.
                int i = perView[h.view]++;
                at = {200.0 + (i % 6) * 115, 130.0 + (i / 6) * 130, 80, 80};
            }
            // The area gives a corner, but the centre is passed: that eighth box goes to 355, 300.
            pl.push_back(placeControl(h.name, view->frame, view->frame, at.x + at.w / 2, at.y + at.h / 2, at.w, at.h,
                                      kHotspot, h.caption));
        }
        pl.push_back(rt::place(names.bar, "pannals", first, last, RoomLayout::barX, RoomLayout::barY));
    }
    // Runs even when the config has no room frames.
    if (content) content(tl);
    if (first) {
        tl.placements.push_back(rt::place(names.panel, "panel", first, last, config.panelClosed.x, config.panelClosed.y));
        tl.placements.push_back(rt::place(names.proxy, "called", first, last, 1500, 0));
    }
    return tl;
}

void registerRoomClasses(rt::Registry& registry, const RoomConfig& config, const RoomClassNames& names,
                         rt::Timeline panel) {
    // Checked first, so a refused config leaves the registry without a part of these classes.
    requireValidFor(config, registry);
    registerBar(registry, names.bar, names.strip, config.bar, config.total, config.countedItems(), config.total,
                &config, config.iconClasses);

    rt::Timeline proxy;
    // A game without items still gets a one-frame proxy, with no look set.
    proxy.frames = config.total > 0 ? config.total : 1;
    proxy.autoplay = false;
    for (int n = 1; n <= config.total; ++n) proxy.frameLooks[n] = itemLook(config, n);
    registry.add<ItemProxy>(names.proxy, proxy);

    registry.addPlain(names.panel, std::move(panel));
}

}  // namespace tpl
