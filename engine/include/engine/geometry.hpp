// Plain value types shared by the whole engine: points, sizes, rectangles,
// colours and 2D affine transforms. Coordinates are content units unless a
// name says pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;  // left
    double y = 0;  // top
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect intersect(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour with channels in 0..1, as the game's texts give them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb255(int r, int g, int b, float a = 1) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace colors

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Transform then(const Transform& outer) const {
        return {outer.a * a + outer.c * b,   outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,   outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
    }
    Transform inverse() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Translation, then rotation (degrees, clockwise on screen), then scale.
    static Transform make(double x, double y, double rotationDeg, double sx, double sy) {
        double r = rotationDeg * 3.14159265358979323846 / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace engine
