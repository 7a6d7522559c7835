/*
 * Checks a room's tables for settings that are missing or contradict each other, and works out
 * from the drop table which flags mark an item as used up. Both functions only read the config and
 * return a fresh list; problems() adds its findings to those of DocumentConfig.
 */
#include "template/RoomConfig.h"

namespace tpl {

std::vector<std::string> RoomConfig::problems() const {
    std::vector<std::string> out = DocumentConfig::problems();
    if (!take.zoomScale) out.push_back("take.zoomScale: the take flight's scale at the middle of the screen is not set");
    for (auto& p : bar.problems()) out.push_back("bar." + p);
    if (hasFrame(FrameKind::Escape) && !escapeDoor)
        out.push_back("escapeDoor: the escape frame's door is not named (\"\" for none)");
    if (countedItem < 0 || countedItem > total) out.push_back("countedItem: not an item number of the game");
    for (const auto& d : drops)
        if (d.end == DropEnd::Reusable && d.reuseDelayMs <= 0)
            out.push_back("drops: item " + std::to_string(d.item) + " ends as reusable without a delay");
    return out;
}

std::vector<LastUse> RoomConfig::lastUses() const {
    std::vector<LastUse> out = itemLastUses;
    LastUse counted{countedItem, {}, {}, 0};
    for (const auto& d : drops) {
        switch (d.end) {
            case DropEnd::UseUp:
                if (!d.sets.empty()) out.push_back({d.item, {d.sets}, {}, 0});
                break;
            case DropEnd::Reusable:
                if (!d.leavesWhenAll.empty()) out.push_back({d.item, d.leavesWhenAll, {}, 0});
                break;
            case DropEnd::CountedOne:
                // Rows of the counted item are gathered instead of pushed one by one: two rows
                // that set flags a and b give a single entry after the loop, with both in allOf.
                if (d.item == countedItem && !d.sets.empty()) counted.allOf.push_back(d.sets);
                break;
            case DropEnd::Custom: break;
        }
    }
    if (countedItem > 0 && !counted.allOf.empty()) out.push_back(std::move(counted));
    return out;
}

}  // namespace tpl
