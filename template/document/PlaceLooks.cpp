/*
 * Builds placements and shapes as plain values: a control is a captioned box with one more flag
 * set, and words are a label that takes no hits.
 */
#include "template/document/PlaceLooks.h"

namespace tpl {

rt::Placement placeCaptioned(const std::string& name, int from, int to, double x, double y, double w, double h,
                             rt::Colour fill, const std::string& caption) {
    rt::Placement p = rt::place("", name, from, to, x, y);
    // Offsetting the box by half its size puts its centre on the child's origin: 80 by 40 starts
    // at (-40, -20).
    p.look = {rt::box(-w / 2, -h / 2, w, h, fill)};
    p.caption = caption;
    return p;
}

rt::Placement placeControl(const std::string& name, int from, int to, double x, double y, double w, double h,
                           rt::Colour fill, const std::string& caption) {
    rt::Placement p = placeCaptioned(name, from, to, x, y, w, h, fill, caption);
    p.control = true;
    return p;
}

rt::Shape words(const std::string& text, double x, double y, double w, double h, double size, rt::Colour colour) {
    rt::Shape s = rt::label(text, x, y, w, h, size, colour);
    s.hit = false;
    return s;
}

}  // namespace tpl
