#pragma once

#include <optional>

#include "platform/engine/Graphic.h"

namespace solvary {

/// Shades its rectangle and stops fingers, except in one rounded hole.
class CutOutMask : public Graphic {
public:
    explicit CutOutMask(Color shade);

    /// In the mask's own coordinates. A radius of half a square hole's side makes it a circle.
    void setHole(const Rect& hole, float cornerRadius);
    void closeHole();

    bool contains(Vec2 local) const override;
    void draw(Painter& painter) const override;

private:
    std::optional<Rect> hole_;
    float radius = 0;
};

}  // namespace solvary
