/*
 * Builds the timelines of a game's clips as data and registers the classes they use.
 * registerTemplateClasses supplies shared classes that placements refer to by name, such as
 * `LoadButton`. documentTimeline lays out the common pages, and roomTimeline extends its result
 * with the parts that stand on view frames. registerRoomClasses registers the bar, proxy and
 * panel; it and roomTimeline must get the same RoomClassNames, because the placements refer to
 * those classes by name.
 */
#include "template/RoomClasses.h"

#include <map>

#include "template/BarIcon.h"
#include "template/BarScroller.h"
#include "template/ItemProxy.h"

namespace tpl {

namespace {

constexpr rt::Colour kButton = 0xFFE0C070;
constexpr rt::Colour kArrow = 0xFF70A0E0;
constexpr rt::Colour kHotspot = 0x4000FF00;
constexpr rt::Colour kItem = 0xFFF0E0A0;

// Centres the box and its text on (x, y), so callers give a button's middle: play_btn at 512, 300
// with size 160 by 60 covers x 432 to 592 and y 270 to 330.
rt::Placement plainButton(const std::string& name, int from, int to, double x, double y, double w, double h,
                          rt::Colour fill, const std::string& text) {
    auto p = rt::place("", name, from, to, x, y);
    p.look = {rt::box(-w / 2, -h / 2, w, h, fill), rt::label(text, -w / 2, -h / 2, w, h, 14)};
    return p;
}

rt::Placement mark(const std::string& name, int from, int to, double x, double y) {
    return rt::place("", name, from, to, x, y);
}

// The backdrop of a frame of the document: an opaque stage-sized picture, so that the shell's
// host screen beneath never shows through a game, with the frame's label as its caption.
rt::Look backdrop(const FrameRow& r) {
    rt::Colour fill = 0xFFEDE6D6;
    switch (r.kind) {
        case FrameKind::RoomView: fill = 0xFFD8CBB0; break;
        case FrameKind::CloseUp: fill = 0xFFC9C3B8; break;
        case FrameKind::Escape: fill = 0xFFB8D8B0; break;
        case FrameKind::FinalPage: fill = 0xFFE8E0A8; break;
        default: break;
    }
    std::string caption = r.label.empty() ? "frame " + std::to_string(r.frame) : r.label;
    return {rt::box(0, 0, 1024, 600, fill, 0), rt::label(caption, 440, 4, 144, 20, 14, 0xFF605848)};
}

}  // namespace

void registerTemplateClasses(rt::Registry& registry) {
    registry.add<BarIcon>("BarIcon");
    rt::Timeline counted;
    rt::Placement gtxt = rt::place("TextField", "gtxt", 1, 1, 8, 8);
    gtxt.visible = false;
    gtxt.look = {rt::box(0, 0, 26, 24, 0)};
    counted.placements.push_back(gtxt);
    registry.add<BarIcon>("BarIconCounted", counted);
    rt::Timeline load;
    load.frames = 2;
    load.autoplay = false;
    load.frameLooks[1] = {rt::box(-80, -30, 160, 60, 0xFF80D080), rt::label("CONTINUE", -80, -30, 160, 60, 16)};
    load.frameLooks[2] = {rt::box(-80, -30, 160, 60, 0xFFB0B0B0), rt::label("CONTINUE", -80, -30, 160, 60, 16, 0xFF808080)};
    registry.addPlain("LoadButton", load);
}

rt::Timeline documentTimeline(const DocumentConfig& config) {
    rt::Timeline tl;
    tl.frames = config.frames;
    tl.autoplay = false;
    // Zero means not found, as timeline frames count from 1. Rows may come in any order; if two
    // share a kind such as PlayPage, the later one wins.
    int first = 0, last = 0, finalFrame = 0, playFrame = 0, instrFrame = 0;
    for (const auto& r : config.frameRows) {
        if (!r.label.empty()) tl.labels.emplace_back(r.label, r.frame);
        if (r.kind != FrameKind::Hold) tl.frameLooks[r.frame] = backdrop(r);
        switch (r.kind) {
            case FrameKind::RoomView:
            case FrameKind::CloseUp:
            case FrameKind::Escape:
                // Keeps the lowest and highest view frame. Views on 4, 5 and 9 give the range 4 to
                // 9, and a button placed over it also stands on the frames between, even those
                // that aren't views.
                if (!first || r.frame < first) first = r.frame;
                if (r.frame > last) last = r.frame;
                break;
            case FrameKind::PlayPage: playFrame = r.frame; break;
            case FrameKind::Instructions: instrFrame = r.frame; break;
            case FrameKind::FinalPage: finalFrame = r.frame; break;
            default: break;
        }
    }
    auto& pl = tl.placements;
    if (playFrame) {
        pl.push_back(plainButton("play_btn", playFrame, playFrame, 512, 300, 160, 60, kButton, "PLAY"));
        pl.push_back(rt::place("LoadButton", "loadbtn", playFrame, playFrame, 512, 400));
        pl.push_back(plainButton("more_btn", playFrame, playFrame, 100, 550, 100, 40, kButton, "MORE"));
        pl.push_back(plainButton("rateBtn", playFrame, playFrame, 220, 550, 100, 40, kButton, "RATE"));
    }
    if (instrFrame) pl.push_back(plainButton("next_btns", instrFrame, instrFrame, 880, 530, 140, 60, kButton, "GO"));
    if (playFrame && finalFrame) {
        pl.push_back(plainButton("mute_btn", playFrame, finalFrame, 985, 35, 60, 50, kButton, "SND"));
        pl.push_back(plainButton("hm_btn", playFrame, finalFrame, 915, 35, 60, 50, kButton, "HOME"));
    }
    if (first) pl.push_back(plainButton("walk_btn", first, last, 845, 35, 60, 50, kButton, "HELP"));
    if (finalFrame) {
        rt::Placement total = rt::place("TextField", "total_txt", finalFrame, finalFrame, 412, 230);
        total.look = {rt::box(0, 0, 200, 50, 0)};
        pl.push_back(total);
        pl.push_back(plainButton("again_btn", finalFrame, finalFrame, 330, 450, 160, 60, kButton, "AGAIN"));
        pl.push_back(plainButton("nxtset", finalFrame, finalFrame, 700, 450, 160, 60, kButton, "NEXT"));
        pl.push_back(plainButton("more_btn", finalFrame, finalFrame, 100, 550, 100, 40, kButton, "MORE"));
        pl.push_back(plainButton("rateBtn", finalFrame, finalFrame, 220, 550, 100, 40, kButton, "RATE"));
    }
    return tl;
}

rt::Timeline roomTimeline(const RoomConfig& config, const RoomClassNames& names,
                          const std::function<void(rt::Timeline&)>& content) {
    rt::Timeline tl = documentTimeline(config);
    // Worked out again because documentTimeline doesn't return its range. Both loops must accept
    // the same kinds, or walk_btn and the arrows would cover different frames.
    int first = 0, last = 0;
    for (const auto& r : config.frameRows) {
        if (r.kind != FrameKind::RoomView && r.kind != FrameKind::CloseUp && r.kind != FrameKind::Escape) continue;
        if (!first || r.frame < first) first = r.frame;
        if (r.frame > last) last = r.frame;
    }
    auto& pl = tl.placements;
    if (first) {
        pl.push_back(plainButton("Right_btn", first, last, 990, 300, 50, 80, kArrow, ">"));
        pl.push_back(plainButton("Left_btn", first, last, 135, 300, 50, 80, kArrow, "<"));
        pl.push_back(plainButton("Up_btn", first, last, 512, 30, 80, 40, kArrow, "^"));
        pl.push_back(plainButton("Down_btn", first, last, 512, 570, 80, 40, kArrow, "v"));
        pl.push_back(mark("v1", first, last, 5, 5));
        pl.push_back(mark("v2", first, last, 1019, 5));
        pl.push_back(mark("v3", first, last, 5, 595));
        // Hotspots, laid out in a grid on their views.
        std::map<std::string, int> perView;
        for (const auto& h : config.hotspots) {
            const FrameRow* view = config.row(h.view);
            // A hotspot whose view label matches no row is dropped before the count below, so it
            // leaves no gap in a grid.
            if (!view) continue;
            // A view's count starts at 0 and cells fill six to a row: the eighth hotspot has i =
            // 7, column 1 and row 1, so its centre is at 240 + 115 = 355, 170 + 130 = 300.
            int i = perView[h.view]++;
            pl.push_back(plainButton(h.name, view->frame, view->frame, 240 + (i % 6) * 115, 170 + (i / 6) * 130, 80,
                                     80, kHotspot, h.name));
        }
        pl.push_back(rt::place(names.bar, "pannals", first, last, RoomLayout::barX, RoomLayout::barY));
    }
    // Must stay between the bar and the panel, since the order of placements decides what covers
    // what. It runs even when the config has no view frames.
    if (content) content(tl);
    if (first) {
        tl.placements.push_back(rt::place(names.panel, "panel", first, last, config.panelClosedX, config.panelClosedY));
        tl.placements.push_back(rt::place(names.proxy, "called", first, last, 1500, 0));
    }
    return tl;
}

// With pages = 3 the clip has 4 frames, and the pages sit on frames 2 to 4. Frame 1 gets no page
// picture, though `btn` is placed there too. With 0 pages just frame 1 remains.
rt::Timeline panelTimeline(int pages) {
    rt::Timeline tl;
    tl.frames = pages + 1;
    tl.autoplay = false;
    for (int f = 2; f <= pages + 1; ++f) tl.frameLooks[f] = {rt::box(-300, -200, 600, 400, 0xFFFFF8E0)};
    tl.placements.push_back(plainButton("btn", 1, pages + 1, 275, -175, 40, 40, kButton, "X"));
    return tl;
}

void registerBar(rt::Registry& registry, const std::string& barClass, const std::string& stripClass,
                 const BarPagerParams& params, int total, int countedItem, int slots,
                 const std::map<int, std::string>& iconClasses) {
    // The strip: one icon per item (parked off the bar) and the slot marks.
    rt::Timeline strip;
    // Slot 0 gives a parked icon's coordinate along the bar; the other one is -500. In a vertical
    // bar x stays at -500 while the strip slides in y, so paging can't bring the icon into the
    // window.
    const rt::Point park = params.slotPosition(0);
    for (int n = 1; n <= total; ++n) {
        const bool vertical = params.axis == BarAxis::Vertical;
        auto own = iconClasses.find(n);
        // An own class beats the counted one: if item 3 is both the counted item and listed in
        // `iconClasses`, it gets its own class and not BarIconCounted. A countedItem outside 1 to
        // total matches nothing.
        const std::string cls = own != iconClasses.end() ? own->second : n == countedItem ? "BarIconCounted" : "BarIcon";
        auto p = rt::place(cls, "md" + std::to_string(n), 1, 1,
                           vertical ? -500 : park.x, vertical ? park.y : -500);
        p.look = {rt::box(-35, -35, 70, 70, kItem), rt::label(std::to_string(n), -35, -35, 70, 70, 18)};
        strip.placements.push_back(p);
    }
    for (int k = 0; k < slots; ++k) {
        const rt::Point at = params.slotPosition(k);
        strip.placements.push_back(mark("nn" + std::to_string(k), 1, 1, at.x, at.y));
    }
    registry.addPlain(stripClass, strip);

    // The bar: a window one page long, the arrows beyond its two ends.
    const double page = params.step.value_or(0);
    const double start = params.first.value_or(0);
    rt::Timeline bar;
    if (params.axis == BarAxis::Vertical) {
        bar.look = {rt::box(0, 0, 100, page, 0xFF604020)};
        bar.placements.push_back(rt::place(stripClass, "content", 1, 1, 0, start));
        bar.placements.push_back(plainButton(params.forwardArrow, 1, 1, 50, -22, 80, 40, kArrow, "^"));
        bar.placements.push_back(plainButton(params.backArrow, 1, 1, 50, page + 22, 80, 40, kArrow, "v"));
    } else {
        bar.look = {rt::box(0, 0, page, 100, 0xFF604020)};
        bar.placements.push_back(rt::place(stripClass, "content", 1, 1, start, 0));
        bar.placements.push_back(plainButton(params.forwardArrow, 1, 1, page + 22, 50, 40, 80, kArrow, ">"));
        bar.placements.push_back(plainButton(params.backArrow, 1, 1, -22, 50, 40, 80, kArrow, "<"));
    }
    // The factory keeps its own copy of `params`, because the reference passed in may be gone by
    // the time a bar is created.
    registry.add(barClass, [params] { return std::make_shared<BarScroller>(params); }, bar);
}

void registerRoomClasses(rt::Registry& registry, const RoomConfig& config, const RoomClassNames& names,
                         rt::Timeline panel) {
    requireValid(config);
    // The total goes in twice, as the number of icons and as the number of slots, so there is a
    // slot for every item even if all are held at once.
    registerBar(registry, names.bar, names.strip, config.bar, config.total, config.countedItem, config.total,
                config.iconClasses);

    rt::Timeline proxy;
    // Keeps one frame even without items. Frame n carries the same picture as the default look of
    // icon n in the strip, so the proxy shows an item by standing on its number.
    proxy.frames = config.total > 0 ? config.total : 1;
    proxy.autoplay = false;
    for (int n = 1; n <= config.total; ++n)
        proxy.frameLooks[n] = {rt::box(-35, -35, 70, 70, kItem), rt::label(std::to_string(n), -35, -35, 70, 70, 18)};
    registry.add<ItemProxy>(names.proxy, proxy);

    registry.addPlain(names.panel, std::move(panel));
}

}  // namespace tpl
