// Points, rectangles and 2D affine matrices, passed by value.
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    // Boxes that touch along an edge count as overlapping, as a drop onto a border should.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    // The common part; an empty rectangle (no width or no height) when there is none.
    Rect intersected(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
    // Union; a rectangle without area adds nothing.
    Rect united(const Rect& o) const {
        if (w <= 0 && h <= 0) return o;
        if (o.w <= 0 && o.h <= 0) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This matrix applied after `inner`.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Matrix inverse() const {
        double det = a * d - b * c;
        if (det == 0) return {};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounds of `r` after this matrix.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    // Translation, then rotation (degrees, clockwise on screen) and scale, as a clip applies them.
    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        if (rotationDeg == 0) return {scaleX, 0, 0, scaleY, x, y};  // most clips: no trigonometry
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
};

}  // namespace rt
