/*
 * Paints the background picture once, when the manager is made, and chooses the sprite for a block
 * by its exponent and the player's look.
 */
#include "foundation/kit/ThemeManager.h"

#include <cmath>

#include "foundation/kit/Style.h"
#include "foundation/state/Constants.h"
#include "foundation/state/UIGlobals.h"

namespace solvary {
namespace {

/// A night sky with a light behind the board. It has no detail, so a few pixels stretch over any screen.
PicturePtr paintBackground() {
    constexpr int side = 96;
    constexpr Color light = Color::hex(0x2F4FC4);
    auto picture = std::make_shared<Picture>(Picture{side, side, {}});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Dividing by side - 1 makes the last pixel land exactly on 1, so both ends of the sky
            // gradient are reached.
            const Vec2 at = Vec2{static_cast<float>(x), static_cast<float>(y)} / (side - 1);
            // The factors squeeze the light into an ellipse, wider than it is high. Its middle
            // takes 45% of the light colour; at the left edge, at the same height, `away` is 0.85
            // and about 22% is left.
            const float away = length((at - Vec2{0.5f, 0.36f}) * Vec2{1.7f, 2.7f});
            const Color sky = lerp(kit::palette::skyTop, kit::palette::skyBottom, at.y);
            const unsigned rgb = lerp(sky, light, 0.45f * std::exp(-away * away)).rgb();
            // Four bytes go in for each pixel: red, green, blue and full opacity. The cast keeps
            // the low byte of each shifted value.
            for (const unsigned channel : {rgb >> 16, rgb >> 8, rgb, 0xFFu})
                picture->pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    return picture;
}

}  // namespace

ThemeManager::ThemeManager() : BlueThemeBGSprite(paintBackground()) {}

Sprite ThemeManager::getBlockBGSprite(int exp) {
    const bool newLook = uiGlobals().isBlockNewUI;
    // This block's picture keeps its own colours; the other faces are inked by exponent.
    if (newLook && exp >= Constants::infinityExp) return "board/block_infinity";
    return Sprite(newLook ? "board/block_b" : "board/block_a").inked(UIGlobals::getBlockColor(exp));
}

}  // namespace solvary
