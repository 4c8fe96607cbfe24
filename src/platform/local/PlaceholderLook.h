#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary {

/// The look that the stand-ins share: paper and ink, so that nobody takes them for a part of the game.
namespace placeholder {

inline constexpr Color paper = Color::hex(0xF6F8FF);
inline constexpr Color shade = Color::hex(0xE1E6F7);
inline constexpr Color ink = Color::hex(0x1B2559);
inline constexpr Color faintInk = Color::hex(0x5D689A);
inline constexpr Color accent = Color::hex(0x3B63E8);
inline constexpr Color amber = Color::hex(0xFFC93C);

Image& plate(Node& parent, Vec2 position, Vec2 size, Color color, float corner);
/// Plain text, wrapped and shrunk to its box.
Label& caption(Node& parent, Vec2 position, Vec2 size, std::string words, float em, Color color);
/// The amber mark that says what a stand-in is.
Node& tag(Node& parent, Vec2 position, Vec2 size, std::string words);

}  // namespace placeholder

}  // namespace solvary
