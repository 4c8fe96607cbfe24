#pragma once

#include <vector>

#include "platform/engine/Graphic.h"
#include "platform/engine/Sprite.h"

namespace solvary {

/// A sprite stretched over the node's rectangle and tinted; without a sprite, a plain fill.
/// Art is rasterised for the node's size, so animate the scale, not the size (a sliced image may do either).
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(Sprite sprite = {}, Color color = Color::white());

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite);
    /// Shows a frame of an animation, and has the one after it rasterised while this one is up.
    void showFrame(const std::vector<Sprite>& frames, std::size_t index);
    /// Nine-slices the sprite: its quadrants become corners of this size.
    void setSliced(float corner);
    /// Shows only this share: from the left, from the bottom or clockwise from the top.
    void setFill(Fill direction, float amount);
    void setFillAmount(float amount) { setFill(fill, amount); }
    float fillAmount() const { return amount_; }

    void draw(Painter& painter) const override;

private:
    Sprite sprite_;
    Sprite next_;
    float corner_ = 0;
    Fill fill = Fill::Horizontal;
    float amount_ = 1;
};

}  // namespace solvary
