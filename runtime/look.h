// Placeholder looks: since there is no artwork, every class draws itself from a few vector
// parts. The same parts are the clip's hit shape.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Colours are 0xAARRGGBB; an alpha of 0 means "none" (no fill, no outline).
using Colour = std::uint32_t;

struct Shape {
    enum class Kind { Rect, Ellipse, Line, Text };
    Kind kind = Kind::Rect;
    // Rect, Ellipse and Text: the box. Line: from (x, y) to (x + w, y + h).
    double x = 0, y = 0, w = 0, h = 0;
    Colour fill = 0;
    Colour stroke = 0;
    double strokeWidth = 1;
    std::string text;      // Text only
    double textSize = 14;  // Text only
    bool hit = true;       // counts for hit tests and bounds of input (decoration may opt out)

    Rect box() const;  // bounds in the clip's own coordinates (lines included)
    bool contains(Point local) const;  // inside the drawn part (a line within its stroke width)
};

using Look = std::vector<Shape>;

// Builders for tables.
Shape box(double x, double y, double w, double h, Colour fill, Colour stroke = 0xFF000000, double strokeWidth = 1);
Shape ellipse(double x, double y, double w, double h, Colour fill, Colour stroke = 0xFF000000, double strokeWidth = 1);
Shape line(double x1, double y1, double x2, double y2, Colour stroke, double width = 1);
Shape label(std::string text, double x, double y, double w, double h, double size = 14, Colour colour = 0xFF000000);

// Glow filter around a clip's drawing.
struct Glow {
    Colour colour = 0xFFFFFF00;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool operator==(const Glow&) const = default;
};

// Run-time line drawing on a clip (pen style, move, line to, clear). Lines are drawn above
// the clip's look and are part of its drawn shape.
class Graphics {
public:
    void lineStyle(double width, Colour colour, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();
    const Look& shapes() const { return shapes_; }

private:
    Look shapes_;
    double width_ = 1;
    Colour colour_ = 0xFF000000;
    Point pen_;
};

}  // namespace rt
