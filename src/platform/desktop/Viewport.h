#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/Geometry.h"

namespace solvary {

/// How the canvas lies in a window of some size in pixels. A taller window gains height, a wider one side bars.
struct Viewport {
    static constexpr Vec2 smallestCanvas{1080, 1920};

    int width = 0;
    int height = 0;

    /// "540x960"; nothing for other text or an absurd size.
    static std::optional<Viewport> parse(std::string_view text);

    Vec2 pixels() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float pixelsPerUnit() const { return std::min(pixels().x / smallestCanvas.x, pixels().y / smallestCanvas.y); }
    Vec2 canvasSize() const { return {smallestCanvas.x, pixels().y / pixelsPerUnit()}; }
    Rect canvas() const { return Rect::around({}, canvasSize()); }

    /// Pixels count from the window's top left corner.
    Vec2 toPixel(Vec2 point) const { return pixels() / 2 + Vec2{point.x, -point.y} * pixelsPerUnit(); }
    Vec2 toCanvas(Vec2 pixel) const { return (pixel - pixels() / 2) * Vec2{1, -1} / pixelsPerUnit(); }

    bool operator==(const Viewport&) const = default;
};

}  // namespace solvary
