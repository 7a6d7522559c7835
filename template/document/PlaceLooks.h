// Plain placements and shapes the template draws its standard pages with, and games their
// own clips: captioned boxes, controls, words that take no tap, and the shade of a dialog.
#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/look.h"
#include "runtime/timeline.h"

namespace tpl {

// A plain child drawn as a box of w by h centred on (x, y) with `caption` in the player's
// words on it ("Towel", "Lock with 4 dials").
rt::Placement placeCaptioned(const std::string& name, int from, int to, double x, double y, double w, double h,
                             rt::Colour fill, const std::string& caption);
// The same drawn as a control: dimmed while it takes no input (a hotspot, a cover, a pick-up).
rt::Placement placeControl(const std::string& name, int from, int to, double x, double y, double w, double h,
                           rt::Colour fill, const std::string& caption);

// Words that take no tap: centred in their box, or starting at x when the box has no width.
rt::Shape words(const std::string& text, double x, double y, double w, double h, double size,
                rt::Colour colour = 0xFF302818);

// A shade over `area` with holes: boxes of `fill` that cover every point of the area outside
// the holes, and nothing inside them. The boxes take taps, so what lies beneath the shade
// cannot be reached through it (a dialog's backdrop).
rt::Look shadeAround(const rt::Rect& area, const std::vector<rt::Rect>& holes, rt::Colour fill);

}  // namespace tpl
