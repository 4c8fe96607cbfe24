/*
 * Fires gold sparkles from the new block and two paper poppers, one at each side of the screen.
 * All of it is emitted in one call, 22 sparkles and 63 pieces of paper a side, and then runs by
 * itself.
 */
#include "game_screen/effects/NewBlockCelebration.h"

#include "foundation/kit/Style.h"
#include "game_screen/effects/Sparkles.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

/// A popper that points that way.
Particles::Burst popper(Sprite paper, int count, Vec2 origin, float degrees) {
    using namespace kit::palette;
    // Each piece leaves within 22 degrees of the popper's direction: 114 gives 92 to 136. The
    // longest-lived lasts 3.2 s.
    return {
        .sprite = std::move(paper),
        .colors = {gold, red, green, cyan, violet, orange, Color::white()},
        .count = count,
        .origin = origin,
        .spread = {60, 200},
        .size = {44, 44},
        .scale = {0.5f, 1},
        .degrees = {degrees - 22, degrees + 22},
        .speed = {1200, 4600},
        .spin = {-420, 420},
        .seconds = {2, 3.2f},
        .gravity = 1100,
        .drag = 2.6f,
    };
}

}  // namespace

void NewBlockCelebration::play(Vec2 block) {
    bringToFront();
    emit(sparkles(toLocal(block), 22, 330, kit::palette::gold));

    const float edge = stage().canvasSize().x / 2;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 origin{side * edge, -300};
        // Mirrors the two poppers about 90 degrees: 66 on the left edge, 114 on the right.
        const float degrees = 90 + side * 24;
        emit(popper("fx/confetti", 49, origin, degrees));
        emit(popper("fx/streamer", 14, origin, degrees));
    }
}

}  // namespace solvary
