#pragma once

#include <array>
#include <vector>

#include "platform/Geometry.h"
#include "platform/engine/Sprite.h"

namespace solvary {

/// One textured quadrilateral or one glyph, in canvas units.
struct DrawItem {
    /// Top left, top right, bottom right, bottom left. For a glyph these are the corners of its em square, whose
    /// bottom left corner is the pen's place on the baseline; the renderer places the glyph's own box from it.
    std::array<Vec2, 4> corners;
    /// Per corner; (0, 0) is the sprite's top left and (1, 1) its bottom right.
    std::array<Vec2, 4> uv;
    /// The tint at corners 0 and 1, and at corners 2 and 3.
    Color top;
    Color bottom;
    /// Nothing is drawn outside this.
    Rect clip;
    Sprite sprite;
    /// The picture that takes the sprite's place soon, in a frame animation: rasterised ahead at the same size, so
    /// that the frame that shows it need not wait. Not drawn.
    Sprite next;
    /// The size in canvas units of the whole sprite, or of the em square, before any node's scale: the size to
    /// rasterise for. Art is stretched to it whatever its own shape.
    Vec2 rasterSize;
    /// The scale that the nodes apply on top of `rasterSize`; it changes on every frame of a pop.
    float scale = 1;
    /// Not 0: a glyph of the game's font instead of a sprite.
    char32_t glyph = 0;
    /// Above 0: the glyph fattened by this many ems on every side, to lie under the plain one as its outline.
    float outline = 0;

    bool operator==(const DrawItem&) const = default;
};

/// A frame, back to front. Equal lists give equal frames.
using DrawList = std::vector<DrawItem>;

}  // namespace solvary
