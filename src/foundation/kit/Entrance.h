#pragma once

#include "foundation/kit/Kit.h"

/// How the game's dialogs and their contents come on stage. Each function but `pop` hides its node at once.
namespace solvary::entrance {

/// The choreography is counted in frames of a 60 Hz display.
constexpr float frame = 0.016667f;
constexpr float fadeSeconds = 0.264f;
constexpr float settleSeconds = 0.464f;

/// Grows to full size, dips and recovers.
void popIn(Node& node, float delay);
/// The same from the size that it has.
void pop(Node& node, float delay);
Tween& growIn(Node& node, float delay, float seconds = 15 * frame);
Tween& fadeIn(Node& node, float delay, float seconds = fadeSeconds);

/// Puts the screen in place, and lets its dialog spring up from a little over half its size.
Tween& springUp(Node& screen, float seconds = 0.3f);
/// The dialog springs up while its contents grow and fade in. `period` shapes the spring.
void unfold(Node& screen, kit::Dialog& panel, float fadeDelay, float period = 0.3f);
/// The same, and the prize follows; `onArrival` runs when the prize is there.
void full(Node& screen, kit::Dialog& panel, Node& prize, Action onArrival);
/// The dialog grows from nothing, its contents a moment behind it.
void brief(Node& screen, kit::Dialog& panel);

}  // namespace solvary::entrance
