#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// A node with a colour of its own, which its children do not inherit.
class Graphic : public Node {
public:
    Color color() const { return color_; }
    void setColor(Color color) {
        color_ = color;
        invalidate();
    }
    float colorAlpha() const { return color_.a; }
    void setColorAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }
    /// Shades from the top to the bottom; `color` multiplies both.
    void setGradient(Color top, Color bottom) {
        gradientTop = top;
        gradientBottom = bottom;
        invalidate();
    }

protected:
    Color topColor() const { return tinted(gradientTop); }
    Color bottomColor() const { return tinted(gradientBottom); }

private:
    Color tinted(Color c) const { return {c.r * color_.r, c.g * color_.g, c.b * color_.b, c.a * color_.a}; }

    Color color_;
    Color gradientTop;
    Color gradientBottom;
};

}  // namespace solvary
