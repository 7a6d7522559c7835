/*
 * Pages the bar's strip by sliding it one step at a time. An arrow's handler asks page() where the
 * strip is and hands the neighbouring page's position to slideTo, which takes the game's input
 * lock, notes the target in heading_ and starts the tween. The tween's completion runs endFun,
 * which forgets the target, releases the lock and has arr_Fun refresh the arrows. The page number
 * is not stored: it is worked out from the target while a slide runs, otherwise from the strip's
 * position.
 */
#include "template/document/BarScroller.h"

#include <algorithm>
#include <cmath>

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/document/DocumentGame.h"

namespace tpl {

// Later pages lie at smaller coordinates, since the strip moves back under a fixed window: with
// first 0 and step 400, page 2 is at -800.
double BarPagerParams::pagePosition(int p) const { return first.value_or(0) - p * step.value_or(0); }

// Integer division picks the page and the remainder picks the place on it. With step 400, four
// slots and no inset, spacing is 100 and slot 5 lies at 50 + 400 + 100 = 550.
rt::Point BarPagerParams::slotPosition(int k) const {
    const int per = slotsPerPage > 0 ? slotsPerPage : 1;
    const double spacing = step.value_or(0) / per;
    const double along = slotInset.value_or(spacing / 2) + (k / per) * step.value_or(0) + (k % per) * spacing;
    return axis == BarAxis::Vertical ? rt::Point{slotAcross, along} : rt::Point{along, slotAcross};
}

std::vector<std::string> BarPagerParams::problems() const {
    std::vector<std::string> out;
    if (!step) out.push_back("step: the page size is not set");
    else if (*step <= 0) out.push_back("step: a page size of 0 or less");
    if (!first) out.push_back("first: the strip's placed position is not set");
    if (!pages) out.push_back("pages: the number of pages is not set");
    else if (*pages < 1) out.push_back("pages: fewer than one page");
    if (slotsPerPage < 1) out.push_back("slotsPerPage: fewer than one slot per page");
    // The inset must be at least 0 and less than one slot's spacing. A slot count below 1 is
    // reported above and counts as 1 here, which avoids dividing by zero.
    if (step && slotInset && (*slotInset < 0 || *slotInset >= *step / (slotsPerPage > 0 ? slotsPerPage : 1)))
        out.push_back("slotInset: the first slot does not lie inside its place on the page");
    return out;
}

BarScroller::BarScroller(BarPagerParams params) : params_(std::move(params)) {}

// The strip stands in the holder that carries the window (or, in older bars, on the bar).
rt::Clip* BarScroller::content() const { return find("content"); }

double BarScroller::position() const {
    rt::Clip* strip = content();
    if (!strip) return 0;
    return params_.axis == BarAxis::Vertical ? strip->y : strip->x;
}

// A slide that another tween took over, or that was stopped, heads nowhere any more.
std::optional<double> BarScroller::heading() const {
    if (!heading_ || !player() || !content() || !player()->tweens().running(content())) return std::nullopt;
    return heading_;
}

// The nearest page to where the strip stands or heads for.
int BarScroller::page() const {
    const double step = params_.step.value_or(0);
    if (step <= 0) return 0;
    const double at = heading().value_or(position());
    // Rounding absorbs a position between pages: with first 0 and step 400, a strip at -790 gives
    // 1.975, so page 2. The clamp below keeps the result on an existing page, and an unset page
    // count acts as one page.
    const int p = static_cast<int>(std::lround((params_.pagePosition(0) - at) / step));
    return std::clamp(p, 0, std::max(0, params_.pages.value_or(1) - 1));
}

bool BarScroller::canGoForward() const { return page() < params_.pages.value_or(1) - 1; }

bool BarScroller::canGoBack() const { return page() > 0; }

void BarScroller::markEmptyPages(const std::vector<double>& held) {
    rt::Clip* strip = content();
    if (!strip) return;
    // Clearing first keeps repeated calls from piling up labels.
    strip->look.clear();
    const rt::Clip* holder = strip->parent();
    const double step = params_.step.value_or(0);
    if (!holder || !holder->window || step <= 0) return;
    const bool vertical = params_.axis == BarAxis::Vertical;
    const rt::Rect& w = *holder->window;
    // The window's middle, in the strip's coordinates when the strip shows its first page.
    const double midAlong = (vertical ? w.y + w.h / 2 : w.x + w.w / 2) - params_.pagePosition(0);
    const double midAcross = vertical ? w.x + w.w / 2 - strip->x : w.y + w.h / 2 - strip->y;
    for (int p = 0; p < params_.pages.value_or(1); ++p) {
        // The range is half-open, so a slot on a boundary counts for one page only. With first 0
        // and both window and step 400, page 1 covers 400 up to but not including 800.
        const double lo = midAlong - step / 2 + p * step, hi = lo + step;
        if (std::any_of(held.begin(), held.end(), [&](double a) { return a >= lo && a < hi; })) continue;
        const double along = lo + step / 2;
        rt::Shape words = vertical ? rt::label("Empty page", midAcross - w.w / 2, along - 30, w.w, 60, 14, 0xFFF0E0C0)
                                   : rt::label("Empty page", along - step / 2, midAcross - 20, step, 40, 16, 0xFFF0E0C0);
        words.hit = false;
        strip->look.push_back(words);
    }
}

void BarScroller::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    arr_Fun();
}

void BarScroller::arr_Fun() {
    if (!content()) return;
    const rt::ButtonOptions opts{false, this};
    rt::Clip* forward = child(params_.forwardArrow);
    rt::Clip* back = child(params_.backArrow);
    rt::armButton(forward, rt::Event::Press, "udown_fun", [this](const rt::PointerEvent&) { udown_fun(); }, opts);
    rt::armButton(back, params_.backOnPress ? rt::Event::Press : rt::Event::Click, "ddown_fun",
                  [this](const rt::PointerEvent&) { ddown_fun(); }, opts);
    constexpr double kDimmed = 0.4;  // an arrow that would not act
    if (forward) forward->alpha = canGoForward() ? 1 : kDimmed;
    if (back) back->alpha = canGoBack() ? 1 : kDimmed;
}

void BarScroller::udown_fun() {
    // During a slide from page 0 to 1, page() is already 1, so this heads for page 2.
    if (canGoForward()) slideTo(params_.pagePosition(page() + 1), params_.slideMs);
}

void BarScroller::ddown_fun() {
    if (canGoBack()) slideTo(params_.pagePosition(page() - 1), params_.slideMs);
}

void BarScroller::goFirstPage(std::optional<int> ms) {
    const double first = params_.pagePosition(0);
    // Standing at the first position is not enough: a slide away from it may have just begun and
    // must be turned back.
    if (position() == first && !heading()) return;
    slideTo(first, ms.value_or(params_.slideMs));
}

void BarScroller::slideTo(double target, int ms) {
    auto* strip = content();
    if (!strip || !player()) return;
    if (auto* game = DocumentGame::of(*this)) game->DisabledFunc();
    rt::TweenDesc desc;
    desc.durationMs = ms;
    if (params_.axis == BarAxis::Vertical) desc.y = target;
    else desc.x = target;
    desc.onComplete = [this] { endFun(); };
    heading_ = target;
    player()->tweens().to(strip, desc);
}

void BarScroller::endFun() {
    // Must come before arr_Fun, so the arrows are dimmed by where the strip now rests.
    heading_.reset();
    if (auto* game = DocumentGame::of(*this)) game->EnabledFunc();
    arr_Fun();
}

}  // namespace tpl
