// The bar pager: the inventory bar clip itself. Its `content` is the strip holding the item
// icons and the slot marks (laid out by the game), seen through a holder whose window is one
// page of the bar (registerBar), so that only the page shown is seen and pressable; two arrows page the strip by one
// page with a short slide along the bar's axis, holding the game's input lock while it
// slides. The forward arrow (pressed) shows the pages further along the strip, the back
// arrow (clicked, or pressed) the pages before; neither acts past the ends. Every slide ends
// on a page: a press while a slide is under way (the game's lock may be lifted by something
// else meanwhile) pages on from the page that slide is heading for. The strip's position
// and the page a slide heads for are its only state. Arrows that would not act are dimmed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace tpl {

enum class BarAxis {
    Vertical,    // the strip slides along y; the slots stand one under the other
    Horizontal,  // the strip slides along x; the slots stand side by side
};

struct BarPagerParams {
    BarAxis axis = BarAxis::Vertical;
    std::optional<double> step;   // required: page size in units (one slide)
    std::optional<double> first;  // required: the strip's placed position on the axis (first page)
    std::optional<int> pages;     // required: number of pages
    int slideMs = 500;            // one slide, quadratic ease-out
    std::string forwardArrow = "Up_Arr";   // pages forward, on press
    std::string backArrow = "Down_Arr";    // pages back, on click
    bool backOnPress = false;              // the back arrow acts on the press instead
    // Slots: `slotsPerPage` per page, evenly spaced along the axis from `slotInset` (default:
    // half a slot's spacing), at `slotAcross` across it, so every slot lies inside its page.
    int slotsPerPage = 4;
    std::optional<double> slotInset;
    double slotAcross = 40;

    // Position of the strip on page `p` (0 first).
    double pagePosition(int p) const;
    // Where slot mark k stands in the strip (x, y).
    rt::Point slotPosition(int k) const;
    // Settings missing or out of range, one line each (names without the "bar." prefix).
    std::vector<std::string> problems() const;
};

class BarScroller : public rt::Clip {
public:
    explicit BarScroller(BarPagerParams params);

    void frameScript(int frame) override;
    // Arms both arrows (hand cursor, out of tab focus); arming an armed arrow adds nothing.
    // Dims the arrows that would not act.
    void arr_Fun();
    // Forward and back presses (or clicks): slide one page, unless at that end.
    virtual void udown_fun();
    virtual void ddown_fun();
    // End of a slide: input on, arrows armed again.
    void endFun();
    // Slides back to the first page (with the input lock); nothing when already there.
    // `ms` replaces the slide time of the params.
    void goFirstPage(std::optional<int> ms = std::nullopt);

    // Says "Empty page" on every page of the strip that holds none of the slots at `held`
    // (the held items' slot marks, strip coordinates along the bar's axis), so a page
    // without items does not look like a broken bar. The words lie under the icons.
    void markEmptyPages(const std::vector<double>& held);

    rt::Clip* content() const;  // the strip, found below the bar
    const BarPagerParams& params() const { return params_; }
    // The strip's position on the axis, and whether a slide may go forward or back from the
    // page shown (or, during a slide, the page it heads for).
    double position() const;
    bool canGoForward() const;
    bool canGoBack() const;
    // The page shown, or the one a slide under way heads for (0 first).
    int page() const;

private:
    void slideTo(double target, int ms);
    std::optional<double> heading() const;
    BarPagerParams params_;
    std::optional<double> heading_;  // where the slide under way ends
};

}  // namespace tpl
