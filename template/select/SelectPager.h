// The bar pager of a select-then-tap game: the bar pager (BarScroller) whose paging presses
// may first deselect every bar icon, with the step back to the first page that a take uses.
#pragma once

#include <optional>

#include "template/document/BarScroller.h"

namespace tpl {

class SelectPager : public BarScroller {
public:
    // `deselects`: every paging press, and the step back, deselect every icon first.
    // `shown`: the bar's window (its children seen and pressed only inside it), if any.
    SelectPager(BarPagerParams params, bool deselects, std::optional<rt::Rect> shown = std::nullopt);

    void udown_fun() override;
    void ddown_fun() override;
    // Deselects (when the pager does) and slides back to the first page with the input lock,
    // in `ms` (the params' slide time when none); nothing moves when already there.
    void tweenGoFun(std::optional<int> ms = std::nullopt);
    // The strip is on its first page.
    bool onFirstPage() const { return !canGoBack(); }

private:
    void deselect();
    bool deselects_;
};

}  // namespace tpl
