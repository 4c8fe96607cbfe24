/*
 * Builds short-lived effect nodes on the layer above the blocks, each of which ends itself through
 * its own tween. Both effects emit one burst through `play`, and `stars` adds a glow behind the
 * same position.
 */
#include "board/powerups/Bursts.h"

#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "platform/engine/Particles.h"

namespace solvary::bursts {
namespace {

constexpr float flashSeconds = 0.4f;

// The node lives as long as the longest-lived particle can, so none is cut off: 0.7 s for shards,
// 0.6 s for stars.
void play(HexBoard& board, const Particles::Burst& burst) {
    auto& particles = board.effectsAboveBlocks().add<Particles>();
    particles.emit(burst);
    tween::after(particles, burst.seconds.max, [&particles] { particles.destroy(); });
}

void flash(HexBoard& board, Vec2 position, float side, Color color) {
    Image& glow = kit::icon(board.effectsAboveBlocks(), "ui/glow", side, position);
    glow.setColor(color);
    glow.setScale(0.4f);
    tween::scale(glow, 1, flashSeconds).ease(Ease::OutCubic);
    // Growth and fade share one duration, so the glow can go as soon as the fade ends without
    // cutting the growth short.
    tween::fade(glow, 0, flashSeconds).ease(Ease::InQuad).then([&glow] { glow.destroy(); });
}

}  // namespace

void shards(HexBoard& board, Vec2 position, Color color) {
    play(board, {.sprite = "board/hex",
                 .colors = {color, lerp(color, Color::white(), 0.35f)},
                 .count = 16,
                 .origin = position,
                 .spread = {90, 90},
                 .size = {64, 64},
                 .scale = {0.4f, 1},
                 .endScale = 0.3f,
                 .speed = {250, 750},
                 .spin = {-500, 500},
                 .seconds = {0.4f, 0.7f},
                 .gravity = 1600,
                 .drag = 1.5f});
}

void stars(HexBoard& board, Vec2 position, Color color) {
    // With a block size of 100 the glow grows from about 114 to 286. It is gone after 0.4 s, while
    // sparks may last until 0.6 s.
    flash(board, position, 2.86f * board.blockSize, color);
    play(board, {.sprite = "ui/sparkle",
                 .colors = {color, Color::white()},
                 .count = 16,
                 .origin = position,
                 .size = {72, 72},
                 .scale = {0.5f, 1},
                 .endScale = 0.2f,
                 .speed = {400, 900},
                 .seconds = {0.4f, 0.6f},
                 .drag = 3.5f});
}

}  // namespace solvary::bursts
