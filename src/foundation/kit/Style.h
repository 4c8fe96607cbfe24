#pragma once

#include "platform/engine/TextLayout.h"

/// The one palette, type scale and spacing scale.
namespace solvary::kit {

namespace palette {
constexpr Color skyTop = Color::hex(0x1C2F78), skyBottom = Color::hex(0x0B1238);
constexpr Color dimmer = Color::hex(0x050920, 0.78f);
/// Outlines and shadows of text.
constexpr Color ink = Color::hex(0x111A52);
constexpr Color text = Color::white(), muted = Color::hex(0xAFC0F7);
constexpr Color card = Color::hex(0x3A55C2);
/// Green accepts, red destroys, orange shows a video, blue is neutral and violet heads a dialog.
constexpr Color green = Color::hex(0x2CCA90), red = Color::hex(0xF06B72), orange = Color::hex(0xFF9F1C);
constexpr Color blue = Color::hex(0x3D8BFF), violet = Color::hex(0x8250F0), grey = Color::hex(0x6674A8);
constexpr Color gold = Color::hex(0xFFD84A), cyan = Color::hex(0x7FE3FF);
}  // namespace palette

namespace type {
constexpr Color shade = palette::ink.withAlpha(0.5f);
constexpr TextStyle display{.size = 120, .shadow = shade};
constexpr TextStyle title{.size = 72, .shadow = shade};
constexpr TextStyle heading{.size = 60, .shadow = shade};
constexpr TextStyle body{.size = 48};
constexpr TextStyle caption{.size = 38, .color = palette::muted};
constexpr TextStyle footnote{.size = 30, .color = palette::muted};
}  // namespace type

namespace space {
constexpr float xs = 12, s = 24, m = 40, l = 64;
/// The strip at the bottom of the canvas that belongs to the banner.
constexpr float banner = 160;
/// The width of what a dialog holds.
constexpr float dialog = 780;
constexpr Vec2 button{520, 140}, halfButton{370, 140}, iconButton{124, 130};
}  // namespace space

}  // namespace solvary::kit
