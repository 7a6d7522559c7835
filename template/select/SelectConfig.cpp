/*
 * Checks a select-then-tap game's tables on top of the document's own checks, and finds the panel
 * page of an item. The values are judged by themselves in problems, while nameProblems holds the
 * names against a NameCheck.
 */
#include "template/select/SelectConfig.h"

#include "template/document/NameCheck.h"

namespace tpl {

std::vector<std::string> SelectConfig::problems() const {
    std::vector<std::string> out = DocumentConfig::problems();
    for (const auto& p : bar.problems()) out.push_back("bar." + p);
    for (const auto& v : select.views)  // the panel's pages start at 2 (1 shows none)
        if (v.item < 1 || v.item > total || v.page < 2)
            out.push_back("select.views: item " + std::to_string(v.item) + " to page " + std::to_string(v.page));
    if (closeUps.openFlag.empty() || closeUps.topCount.empty())
        out.push_back("closeUps: the open flag and the number of the open close-up must be named");
    return out;
}

void SelectConfig::nameProblems(NameCheck& check) const {
    DocumentConfig::nameProblems(check);
    // The fields these tables name are the game's saved keys.
    check.flag("closeUps.openFlag", closeUps.openFlag);
    check.flag("closeUps.topCount", closeUps.topCount);
    if (!closeUps.viewFrame.empty()) check.flag("closeUps.viewFrame", closeUps.viewFrame);
    if (!select.nameText.empty()) {
        auto shown = check.path("select.nameText", select.nameText);
        // The label is looked for in what the name path led to, so it is checked only when a path
        // is given.
        if (!select.nameBlank.empty()) check.state("select.nameBlank", shown, atLabel(select.nameBlank));
    }
}

// The first row for the item wins. 0 cannot be mistaken for a page, as problems reports pages
// below 2.
int SelectConfig::viewPage(int item) const {
    for (const auto& v : select.views)
        if (v.item == item) return v.page;
    return 0;
}

}  // namespace tpl
