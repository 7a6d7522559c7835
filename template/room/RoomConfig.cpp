/*
 * Checks a room config and derives tables from it. `problems` tests settings on their own, while
 * `nameProblems` passes the labels, paths, states and flags they name to a `NameCheck`; both
 * extend the document's checks and carry on after a problem. `lastUses` and `backArrows` work out
 * item endings and return arrows from the drops and hotspots.
 */
#include "template/room/RoomConfig.h"

#include "template/document/NameCheck.h"

namespace tpl {

std::vector<std::string> RoomConfig::problems() const {
    std::vector<std::string> out = DocumentConfig::problems();
    if (!take.zoomScale) out.push_back("take.zoomScale: the take flight's scale at the middle of the screen is not set");
    for (auto& p : bar.problems()) out.push_back("bar." + p);
    // An unset door is a problem; an empty name is an accepted answer.
    if (hasFrame(FrameKind::Escape) && !escapeDoor)
        out.push_back("escapeDoor: the escape frame's door is not named (\"\" for none)");
    // An empty list passes; a single entry passes if it raises `IconCount1` and nothing else.
    if (counted.size() > 1 ||
        (counted.size() == 1 && (counted.front().counter != "IconCount1" || !counted.front().alsoRaise.empty())))
        out.push_back("counted: a room game counts one item, on IconCount1 alone");
    for (const auto& d : drops)
        if (d.end == DropEnd::Reusable && d.reuseDelayMs <= 0)
            out.push_back("drops: item " + std::to_string(d.item) + " ends as reusable without a delay");
    return out;
}

// Zero means no counted item, which `lastUses` relies on.
int RoomConfig::countedItemNumber() const { return counted.empty() ? 0 : counted.front().item; }

// The entries of `itemLastUses` come first, then one for each drop that qualifies, then at most
// one for the counted item.
std::vector<LastUse> RoomConfig::lastUses() const {
    const int countedItem = countedItemNumber();
    std::vector<LastUse> out = itemLastUses;
    LastUse countedUse{countedItem, {}, {}, 0};
    for (const auto& d : drops) {
        switch (d.end) {
            case DropEnd::UseUp:
                // A drop that sets no flag leaves nothing to test, so it gives no entry.
                if (!d.sets.empty()) out.push_back({d.item, {d.sets}, {}, 0});
                break;
            case DropEnd::Reusable:
                if (!d.leavesWhenAll.empty()) out.push_back({d.item, d.leavesWhenAll, {}, 0});
                break;
            case DropEnd::CountedOne:
                // Drops of the counted item are gathered, not listed one by one: two drops setting
                // `a` and `b` give one entry that needs both.
                if (d.item == countedItem && !d.sets.empty()) countedUse.allOf.push_back(d.sets);
                break;
            // A custom ending gives no entry here; one can come from `itemLastUses`.
            case DropEnd::Custom: break;
        }
    }
    if (countedItem > 0 && !countedUse.allOf.empty()) out.push_back(std::move(countedUse));
    return out;
}

}  // namespace tpl

namespace tpl {

namespace {

// Rows are counted from 1 in messages: index 0 prints as row 1.
std::string rowText(const char* table, std::size_t i, const std::string& about) {
    return std::string(table) + ": row " + std::to_string(i + 1) + " (" + about + ")";
}

}  // namespace

std::vector<ArrowRow> backArrows(const std::vector<HotspotRow>& hotspots) {
    std::vector<ArrowRow> out;
    // Remembers the close-ups already served: when hotspots on views A and B both open C, in that
    // order, the arrow on C leads to A.
    std::set<std::string> done;
    for (const auto& h : hotspots)
        if (!h.opens.empty() && done.insert(h.opens).second) out.push_back({"Down_btn", h.opens, h.view});
    return out;
}

void RoomConfig::nameProblems(NameCheck& check) const {
    DocumentConfig::nameProblems(check);
    for (std::size_t i = 0; i < hotspots.size(); ++i) {
        const HotspotRow& h = hotspots[i];
        const std::string row = rowText("hotspots", i, h.name + " on " + h.view);
        check.label(row, h.view, false);
        check.label(row, h.opens);
        check.flags(row, h.inertWhenAll);
    }
    // A miniature stands on the view of its hotspot.
    for (std::size_t i = 0; i < miniatures.size(); ++i) {
        const auto& [name, hotspot] = miniatures[i];
        const std::string row = rowText("miniatures", i, name + " under " + hotspot);
        const HotspotRow* under = nullptr;
        for (const auto& h : hotspots)
            if (h.name == hotspot) under = &h;
        if (!under) {
            check.problem(row, "no hotspot \"" + hotspot + "\"");
            continue;
        }
        const FrameRow* view = this->row(under->view);
        // The path is checked on the frame of the hotspot's view, or with frame 0 when that view
        // has no row.
        check.path(row, name, view ? view->frame : 0);
    }
    for (const auto& view : setupFirstOn) check.label("setupFirstOn", view, false);
    for (std::size_t i = 0; i < panelRoutes.size(); ++i)
        check.flags(rowText("panelRoutes", i, "page " + std::to_string(panelRoutes[i].page)), panelRoutes[i].noneOf);
    for (std::size_t i = 0; i < handOuts.size(); ++i) {
        const HandOutRow& h = handOuts[i];
        const std::string row = rowText("handOuts", i, "item " + std::to_string(h.item));
        check.flags(row, h.anyOf);
        check.flags(row, h.noneOf);
        check.flag(row, h.latch);
        check.action(row, h.after);
    }
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const DropRow& d = drops[i];
        const std::string row = rowText("drops", i, "item " + std::to_string(d.item) + " on " +
                                                        (d.where.empty() ? "panel page " + std::to_string(d.panelPage)
                                                                         : d.where));
        int frame = 0;
        // A drop on a panel page has no room frame, so its paths are checked with frame 0.
        if (d.panelPage <= 0) {
            check.label(row, d.where, false);
            if (const FrameRow* r = this->row(d.where)) frame = r->frame;
        }
        auto hit = check.path(row, d.hits, frame);
        auto tested = d.stateOf.empty() ? hit : check.path(row, d.stateOf, frame);
        check.state(row + " state", tested, d.state);
        // The changed clip is the first one named among `changeOf`, `stateOf` and `hits`: with
        // `hits` set to `box` and the others empty, it is `box`.
        const std::string& changedPath = !d.changeOf.empty() ? d.changeOf : !d.stateOf.empty() ? d.stateOf : d.hits;
        // A path equal to one checked above reuses that result instead of being checked again.
        auto changed = changedPath == d.hits ? hit : changedPath == d.stateOf ? tested : check.path(row, changedPath, frame);
        if (d.change != TargetChange::None) check.state(row + " change", changed, d.to);
        for (const auto& t : d.flags) check.flag(row, t.flag);
        if (!d.sets.empty()) check.flag(row, d.sets);
        check.flags(row, d.leavesWhenAll);
        check.action(row + " custom", d.custom);
        check.action(row + " after", d.after);
    }
    if (escapeDoor && !escapeDoor->empty()) {
        int frame = 0;
        for (const auto& r : frameRows)
            if (r.kind == FrameKind::Escape) frame = r.frame;
        // The door is checked for the frame it opens from, not just for its path.
        check.state("escapeDoor", check.path("escapeDoor", *escapeDoor, frame), atFrame(kDoorOpensFrom));
    }
    // The icon classes have to be registered before this check runs, as it asks the registry for
    // them.
    for (const auto& [item, cls] : iconClasses)
        if (!check.book().registry().has(cls))
            check.problem("iconClasses: item " + std::to_string(item), "no class \"" + cls + "\" registered");
}

}  // namespace tpl
