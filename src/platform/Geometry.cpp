/*
 * Does the trigonometry, clipping and transform arithmetic behind the geometry types, taking and
 * giving angles in degrees.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvary {
namespace {
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}

Vec2 direction(float degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

float angleOf(Vec2 v) {
    return std::atan2(v.y, v.x) / radiansPerDegree;
}

Rect Rect::intersection(const Rect& o) const {
    const Vec2 low{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    // Raising the upper corner to at least low gives disjoint rectangles a size of zero: spans 0
    // to 1 and 3 to 4 yield 3 to 3, not 3 to 1.
    return {low, {std::max(low.x, std::min(max.x, o.max.x)), std::max(low.y, std::min(max.y, o.max.y))}};
}

Transform Transform::of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 d = direction(degrees);
    // The y axis is the x direction turned a quarter anticlockwise, {x, y} to {-y, x}.
    return {d * scale.x, Vec2{-d.y, d.x} * scale.y, position};
}

Rect Transform::apply(const Rect& r) const {
    const Vec2 size = r.size();
    // Absolute values add up the reach of both axes: a 4 by 2 rectangle turned by 90 degrees needs
    // a box of 2 by 4.
    return Rect::around(apply(r.centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                            std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Vec2 Transform::unapply(Vec2 p) const {
    // Collapsed means a zero determinant, by which the inverse below would divide.
    if (collapsed()) return {};
    const Vec2 d = p - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
}

unsigned Color::rgb() const {
    // Rounding, not truncating, lets a colour made by hex return its exact value.
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace solvary
