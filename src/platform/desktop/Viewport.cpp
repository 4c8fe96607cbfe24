/*
 * Reads a window size from text and refuses what is out of range.
 */
#include "platform/desktop/Viewport.h"

#include "platform/Text.h"

namespace solvary {

std::optional<Viewport> Viewport::parse(std::string_view text) {
    constexpr int minSide = 32;
    constexpr int maxSide = 8192;
    const auto sides = text::split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0, which the minimum below refuses.
    const Viewport viewport{text::toInt(sides[0]).value_or(0), text::toInt(sides[1]).value_or(0)};
    const auto [shorter, longer] = std::minmax(viewport.width, viewport.height);
    // Orientation does not matter: 32x8192 and 8192x32 both pass.
    if (shorter < minSide || longer > maxSide) return std::nullopt;
    return viewport;
}

}  // namespace solvary
