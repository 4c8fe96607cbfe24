#pragma once

#include <vector>

#include "platform/engine/DrawList.h"

namespace solvary {

class Node;

/// Turns the tree into a draw list. Nodes paint in their own coordinates.
class Painter {
public:
    /// The colours at the top and at the bottom of a shape.
    struct Tint {
        Tint(Color plain) : top(plain), bottom(plain) {}
        Tint(Color top, Color bottom) : top(top), bottom(bottom) {}

        Color top;
        Color bottom;
    };

    Painter(DrawList& list, const Rect& canvas, std::vector<const Node*>* painted = nullptr)
        : list(list), canvas(canvas), painted(painted), clip(canvas) {}

    void paint(const Node& node);

    void sprite(const Sprite& sprite, const Rect& area, Tint tint);
    /// The piece of a sprite that lies in `piece` when the whole covers `area`.
    void part(const Sprite& sprite, const Rect& area, const Rect& piece, Tint tint);
    /// The sprite's quadrants become corners of that size; its centre lines are stretched between them.
    void sliced(const Sprite& sprite, const Rect& area, float corner, Tint tint);
    /// A clockwise sector from twelve o'clock, `turn` from 0 to 1.
    void sector(const Sprite& sprite, const Rect& area, float turn, Color color);
    /// A sprite with its own place in the node, rasterised at `size` whatever the placement's scale.
    void stamp(const Sprite& sprite, Vec2 size, const Transform& placement, Color color);
    void glyph(char32_t glyph, Vec2 pen, float em, Tint tint, float outline = 0);
    /// Covers the canvas wherever the node is.
    void wholeCanvas(Color color);
    /// The items that the node draws from here on show this picture in place of theirs soon.
    void comingNext(const Sprite& next) { this->next = next; }
    /// Says that the area is about to be painted opaque, so that what it hides completely need not be drawn.
    void occlude(const Rect& area);

private:
    void add(DrawItem item);
    void rectangle(const Sprite& sprite, const Rect& area, const Rect& uv, Vec2 rasterSize, Tint tint);

    DrawList& list;
    Rect canvas;
    std::vector<const Node*>* painted;
    const Node* current = nullptr;
    Sprite next;
    Transform transform;
    Rect clip;
    float alpha = 1;
};

}  // namespace solvary
