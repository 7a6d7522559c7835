// Plain placements and shapes the template draws its standard pages with, and games their
// own clips: captioned boxes, controls and words that take no tap.
#pragma once

#include <string>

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

}  // namespace tpl
