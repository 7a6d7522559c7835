/*
 * Builds the timelines of a select-then-tap bar and enters them in the registry by name.
 * registerSelectBar first sees that the shared classes exist, since the counted and vertical
 * variants start from copies of their timelines. It then fills a strip with slot marks and parked
 * icons, and places that strip as `content` in the bar together with the two arrows. Variant
 * classes are looked up by name first, so one already registered is reused.
 */
#include "template/select/SelectClasses.h"

#include <tuple>
#include <utility>

#include "template/document/BarIcon.h"
#include "template/select/SelectPager.h"

namespace tpl {

namespace {

constexpr rt::Colour kItem = 0xFFF0E0A0, kArrow = 0xFF70A0E0, kBar = 0xFF604020, kLit = 0xFFFFE040;

// Works on its own copy of the shape and turns its hit off, so that frames, marks and counter
// boxes are drawn without being hit targets themselves.
rt::Shape decoration(rt::Shape s) {
    s.hit = false;
    return s;
}

// The counted icon class for a counter text at `path` ("gtxt", "txt/stext"). On a vertical bar,
// whose icons are wide and low, the counter stands inside the icon's right end.
std::string countedClass(rt::Registry& registry, const std::string& path, const SelectBarLayout& l, bool vertical,
                         const std::string& iconClass) {
    // The counter path is part of the class name, so items with the same path share one class,
    // built on first use.
    const std::string cls = (vertical ? iconClass + ":counted:" : std::string("SelectIconCounted:")) + path;
    if (registry.has(cls)) return cls;
    // A copy, so the counter is not added to the base icon. The result is used unchecked:
    // iconClass must be registered by now.
    rt::Timeline tl = *registry.timeline(iconClass);
    const auto slash = path.find('/');
    // With the default horizontal icon, 48 by 64, the corner is at (24 - 26, 32 - 22) = (-2, 10).
    // The 24 by 20 box then ends at (22, 30), inside the icon's edges at 24 and 32.
    const double x = vertical ? l.iconAcross / 2 - 28 : l.iconAlong / 2 - 26, y = vertical ? -12 : l.iconAcross / 2 - 22;
    rt::Placement text = rt::place("TextField", slash == std::string::npos ? path : path.substr(slash + 1), 1, 2);
    text.look = {decoration(rt::box(0, 0, 24, vertical ? 24 : 20, 0xFFFFFFFF, 0xFF000000))};
    if (slash == std::string::npos) {
        text.x = x;
        text.y = y;
        text.visible = false;
        tl.placements.push_back(text);
    } else {
        // A holder clip named by the first part of the path, with the text inside.
        const std::string holderClass = cls + ":holder";
        // For "txt/stext" the holder instance is named "txt" and the text inside it "stext", so
        // the path leads through one to the other.
        rt::Timeline holder;
        holder.placements.push_back(text);
        registry.addPlain(holderClass, holder);
        rt::Placement h = rt::place(holderClass, path.substr(0, slash), 1, 2, x, y);
        h.visible = false;
        tl.placements.push_back(h);
    }
    registry.add<BarIcon>(cls, tl);
    return cls;
}

// The icon and slot mark classes of a vertical bar, whose icons are wide and low: the
// selection frame and the slot mark fit the layout's icon size.
std::pair<std::string, std::string> verticalClasses(rt::Registry& registry, const SelectBarLayout& l) {
    // The axis runs down here, so the size across it is the width: the default layout gives 64
    // wide by 48 high, and class names ending in "64x48".
    const double w = l.iconAcross, h = l.iconAlong;
    const std::string size = std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
    const std::string icon = "SelectIconV:" + size, slot = "SelectSlotV:" + size;
    // The icon and the slot mark are registered together, so finding the icon is enough to know
    // both are there.
    if (!registry.has(icon)) {
        rt::Timeline tl = *registry.timeline("SelectIcon");
        // The selection frame stands one unit outside the icon on each side: for 64 by 48 it is 66
        // by 50 from (-33, -25). The slot mark below stands two units outside, 68 by 52.
        tl.frameLooks[2] = {decoration(rt::box(-w / 2 - 1, -h / 2 - 1, w + 2, h + 2, 0, 0xFFFF2020, 3))};
        registry.add<BarIcon>(icon, tl);
        rt::Timeline mark = *registry.timeline("SelectSlot");
        mark.frameLooks[1] = {decoration(rt::box(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, 0, 0x60FFFFFF))};
        mark.frameLooks[2] = {decoration(rt::box(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, kLit, 0xFFFFFFFF, 2))};
        registry.addPlain(slot, mark);
    }
    return {icon, slot};
}

}  // namespace

void registerSelectClasses(rt::Registry& registry) {
    if (!registry.has("TextField")) registry.add<rt::TextField>("TextField");
    rt::Timeline slot;
    slot.frames = 2;
    slot.autoplay = false;
    slot.frameLooks[1] = {decoration(rt::box(-25, -36, 50, 72, 0, 0x60FFFFFF))};
    slot.frameLooks[2] = {decoration(rt::box(-25, -36, 50, 72, kLit, 0xFFFFFFFF, 2))};
    registry.addPlain("SelectSlot", slot);

    rt::Timeline state;
    state.frames = 3;
    state.autoplay = false;
    state.frameLooks[2] = {decoration(rt::box(-22, -30, 44, 8, 0xFF40C040, 0))};
    state.frameLooks[3] = {decoration(rt::box(-22, -30, 44, 8, 0xFFE08020, 0))};
    registry.addPlain("SelectState", state);

    rt::Timeline icon;
    icon.frames = 2;
    icon.autoplay = false;
    icon.frameLooks[2] = {decoration(rt::box(-25, -34, 50, 68, 0, 0xFFFF2020, 3))};
    icon.placements.push_back(rt::place("SelectState", "bb", 1, 2));
    registry.add<BarIcon>("SelectIcon", icon);
}

// Whole pages move the slot by the step, the rest by the spacing. With 4 slots a page, step 300,
// inset 30 and spacing 60, slot 5 is the second on the second page: 300 + 30 + 60 = 390. The
// division must stay a whole-number one, and a perPage of 0 or less counts as 1 so that it never
// divides by zero.
rt::Point selectSlotPosition(const BarPagerParams& params, const SelectBarLayout& l, int k) {
    const int per = l.perPage > 0 ? l.perPage : 1;
    const double along = (k / per) * params.step.value_or(0) + l.inset + (k % per) * l.spacing;
    return params.axis == BarAxis::Vertical ? rt::Point{l.across, along} : rt::Point{along, l.across};
}

void registerSelectBar(rt::Registry& registry, const std::string& barClass, const std::string& stripClass,
                       const SelectConfig& config, const SelectBarLayout& l, bool deselects) {
    registerSelectClasses(registry);
    const BarPagerParams& params = config.bar;
    const bool vertical = params.axis == BarAxis::Vertical;
    // Slots are numbered through all pages: 3 pages of 4 give nn0 to nn11. Without a page count
    // there is one page.
    const int slots = params.pages.value_or(1) * l.perPage;
    std::string iconClass = "SelectIcon", slotClass = "SelectSlot";
    if (vertical) std::tie(iconClass, slotClass) = verticalClasses(registry, l);

    rt::Timeline strip;
    for (int k = 0; k < slots; ++k) {
        const rt::Point at = selectSlotPosition(params, l, k);
        strip.placements.push_back(rt::place(slotClass, "nn" + std::to_string(k), 1, 1, at.x, at.y));
    }
    if (l.zoomMark) {
        const rt::Point at = selectSlotPosition(params, l, 0);
        rt::Placement anim = rt::place("", "anim", 1, 1, at.x, at.y);
        anim.look = {decoration(rt::ellipse(-34, -40, 68, 80, 0x80FFFF80, 0xFFFFFF00, 2))};
        anim.visible = false;
        strip.placements.push_back(anim);
    }
    // Parked beside the strip, outside the window.
    const rt::Point park = vertical ? rt::Point{-500, l.inset} : rt::Point{l.inset, -500};
    for (int n = 1; n <= config.total; ++n) {
        const CountedItem* c = config.countedRow(n);
        const std::string name = config.itemName(n).empty() ? "item " + std::to_string(n) : config.itemName(n);
        rt::Placement p = rt::place(c ? countedClass(registry, c->text, l, vertical, iconClass) : iconClass, "md" + std::to_string(n), 1, 1,
                                    park.x, park.y);
        const double w = vertical ? l.iconAcross : l.iconAlong, h = vertical ? l.iconAlong : l.iconAcross;
        // A counted item's card leaves its counter's end free, so the count never lies on
        // the name (the counter stands inside the right end, or along the foot).
        if (!c) p.look = {rt::box(-w / 2, -h / 2, w, h, kItem)};
        else if (vertical) p.look = {rt::box(-w / 2, -h / 2, w - 28, h, kItem)};
        else p.look = {rt::box(-w / 2, -h / 2, w, h - 22, kItem)};
        p.caption = name;
        p.control = true;
        strip.placements.push_back(p);
    }
    registry.addPlain(stripClass, strip);

    // One paging step is also the length of the window. Arrows are drawn around their middle, so
    // half an arrow from each end keeps them just inside: at the default 26 the back arrow covers
    // 0 to 26 and the forward one the last 26 units.
    const double page = params.step.value_or(0);
    rt::Timeline bar;
    auto arrow = [&](const std::string& name, double along, const std::string& text) {
        const double aw = vertical ? l.depth : l.arrowAlong, ah = vertical ? l.arrowAlong : l.depth;
        rt::Placement a = rt::place("", name, 1, 1, vertical ? l.depth / 2 : along, vertical ? along : l.depth / 2);
        a.look = {rt::box(-aw / 2, -ah / 2, aw, ah, kArrow), rt::label(text, -aw / 2, -ah / 2, aw, ah, 16)};
        a.control = true;
        return a;
    };
    if (vertical) {
        bar.look = {rt::box(0, 0, l.depth, page, kBar)};
        bar.placements.push_back(rt::place(stripClass, "content", 1, 1, 0, params.first.value_or(0)));
        bar.placements.push_back(arrow(params.backArrow, l.arrowAlong / 2, "^"));
        bar.placements.push_back(arrow(params.forwardArrow, page - l.arrowAlong / 2, "v"));
    } else {
        bar.look = {rt::box(0, 0, page, l.depth, kBar)};
        bar.placements.push_back(rt::place(stripClass, "content", 1, 1, params.first.value_or(0), 0));
        bar.placements.push_back(arrow(params.backArrow, l.arrowAlong / 2, "<"));
        bar.placements.push_back(arrow(params.forwardArrow, page - l.arrowAlong / 2, ">"));
    }
    const rt::Rect shown = vertical ? rt::Rect{0, 0, l.depth, page} : rt::Rect{0, 0, page, l.depth};
    // The factory captures its own copies of the parameters and the window, since it can run after
    // this function has returned and its locals are gone. Each call makes a new pager.
    registry.add(barClass, [params, deselects, shown] { return std::make_shared<SelectPager>(params, deselects, shown); },
                 bar);
}

}  // namespace tpl
