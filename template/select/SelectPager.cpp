/*
 * Puts an optional deselection in front of the paging moves, which BarScroller then carries out.
 */
#include "template/select/SelectPager.h"

#include "template/select/SelectGame.h"

namespace tpl {

SelectPager::SelectPager(BarPagerParams params, bool deselects, std::optional<rt::Rect> shown)
    : BarScroller(std::move(params)), deselects_(deselects) {
    window = shown;
}

void SelectPager::deselect() {
    if (!deselects_) return;
    // With no select game found for this clip the pointer is null, and the paging still goes on.
    if (auto* game = SelectGame::of(*this)) game->RemFun();
}

void SelectPager::udown_fun() {
    deselect();
    BarScroller::udown_fun();
}

void SelectPager::ddown_fun() {
    deselect();
    BarScroller::ddown_fun();
}

void SelectPager::tweenGoFun(std::optional<int> ms) {
    deselect();
    goFirstPage(ms);
}

}  // namespace tpl
