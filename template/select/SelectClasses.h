// Registration of a select-then-tap game's bar: the pager (SelectPager) with its strip of
// item icons and slot marks, drawn through a window one page long with the two paging arrows
// inside its ends, so that only the page shown is seen and pressed.
//
// Icons md1..mdN: two frames (1 normal, 2 selected), each with its state art `bb` (frames 1 to
// 3: plain and two marked looks) and, for a counted item, its counter text at the item's text
// path (hidden until the game shows it). Slot marks nn0..: frame 1 plain, frame 2 lit. The
// strip may hold `anim`, the highlight of a new item's zoom (hidden). Icons of items not held
// are parked outside the window. On a vertical bar the icons are wide and low: their selection
// frame, their slot marks and a counted icon's counter fit the layout's icon size.
#pragma once

#include <string>
#include <vector>

#include "runtime/registry.h"
#include "template/select/SelectConfig.h"

namespace tpl {

// The sizes of the bar's parts, along its axis and across it (bar units); the slots stand
// where the bar params' slot layout puts them (BarPagerParams::slotPosition).
struct SelectBarLayout {
    double iconAlong = 48;    // icon size along the axis
    double iconAcross = 64;   // and across it
    double depth = 84;        // the bar's size across the axis
    double arrowAlong = 26;   // each paging arrow's size along the axis, inside the window's ends
    bool zoomMark = false;    // the strip holds `anim`
};

// The slot mark, icon state art and icon classes these bars use ("SelectSlot", "SelectState",
// "SelectIcon"); registering twice changes nothing that matters.
void registerSelectClasses(rt::Registry& registry);

// Registers the pager `barClass` and its strip `stripClass` for `config` (its bar params,
// total, counted items and the items' names, shown on the icons); `deselects`: paging
// deselects every icon first.
void registerSelectBar(rt::Registry& registry, const std::string& barClass, const std::string& stripClass,
                       const SelectConfig& config, const SelectBarLayout& layout, bool deselects);

}  // namespace tpl
