/*
 * Builds vector shapes and answers where they lie: their bounding box and whether a point is
 * inside. The builders fill in plain shapes, and the pen adds one line shape per stroke, each
 * starting where the pen last stood.
 */
#include "runtime/look.h"

#include <cmath>

namespace rt {

Rect Shape::box() const {
    if (kind == Kind::Line) {
        // A line may run left or up, giving negative w or h. From (10, 5) to (4, 5) with width 2
        // the box is x 3, y 4, 8 wide, 2 high.
        double l = std::min(x, x + w), t = std::min(y, y + h);
        double pad = strokeWidth / 2;
        return {l - pad, t - pad, std::abs(w) + strokeWidth, std::abs(h) + strokeWidth};
    }
    return {x, y, w, h};
}

bool Shape::contains(Point p) const {
    switch (kind) {
    case Kind::Rect:
    case Kind::Text:
        return box().contains(p);
    case Kind::Ellipse: {
        // Guards the divisions by the radii below.
        if (w <= 0 || h <= 0) return false;
        double rx = w / 2, ry = h / 2;
        double dx = (p.x - (x + rx)) / rx, dy = (p.y - (y + ry)) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    case Kind::Line: {
        double len2 = w * w + h * h;
        // Position of the nearest point along the line, 0 at the start and 1 at the end; a line of
        // no length uses its start.
        double t = len2 > 0 ? ((p.x - x) * w + (p.y - y) * h) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        double cx = x + t * w - p.x, cy = y + t * h - p.y;
        // Lines thinner than one unit still take hits within half a unit.
        double r = std::max(strokeWidth / 2, 0.5);
        return cx * cx + cy * cy <= r * r;
    }
    }
    return false;
}

Shape box(double x, double y, double w, double h, Colour fill, Colour stroke, double strokeWidth) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.x = x; s.y = y; s.w = w; s.h = h;
    s.fill = fill; s.stroke = stroke; s.strokeWidth = strokeWidth;
    return s;
}

Shape ellipse(double x, double y, double w, double h, Colour fill, Colour stroke, double strokeWidth) {
    Shape s = box(x, y, w, h, fill, stroke, strokeWidth);
    s.kind = Shape::Kind::Ellipse;
    return s;
}

Shape line(double x1, double y1, double x2, double y2, Colour stroke, double width) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.x = x1; s.y = y1; s.w = x2 - x1; s.h = y2 - y1;
    s.stroke = stroke; s.strokeWidth = width;
    return s;
}

Shape label(std::string text, double x, double y, double w, double h, double size, Colour colour) {
    Shape s;
    s.kind = Shape::Kind::Text;
    s.x = x; s.y = y; s.w = w; s.h = h;
    s.text = std::move(text);
    s.textSize = size;
    s.fill = colour;
    return s;
}

void Graphics::lineStyle(double width, Colour colour, double alpha) {
    width_ = width;
    // This alpha replaces the colour's own top byte; 0.5 becomes 128 after rounding.
    auto a = static_cast<Colour>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    colour_ = (colour & 0x00FFFFFFu) | (a << 24);
}

void Graphics::moveTo(double x, double y) { pen_ = {x, y}; }

void Graphics::lineTo(double x, double y) {
    shapes_.push_back(line(pen_.x, pen_.y, x, y, colour_, width_));
    pen_ = {x, y};
}

// The pen returns to the origin, but line width and colour stay set.
void Graphics::clear() {
    shapes_.clear();
    pen_ = {};
}

}  // namespace rt
