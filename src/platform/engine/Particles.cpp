/*
 * Keeps a list of live particles: `emit` appends to it, `update` moves, ages and removes them, and
 * `draw` derives size and opacity from the share of life spent. Every change to the list
 * invalidates the node, while an empty list costs no redraw.
 */
#include "platform/engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/engine/Painter.h"

namespace solvary {
namespace {
/// The last share of its life, over which a particle fades.
constexpr float fadeShare = 0.35f;
}  // namespace

void Particles::emit(const Burst& burst) {
    Random& random = effectsChance();
    const auto within = [&](Range range) { return random.between(range.min, range.max); };
    for (int i = 0; i < burst.count; ++i) {
        const Vec2 heading = direction(within(burst.degrees));
        // Colours are dealt in turn, so the list must not be empty: of three, the fourth particle
        // takes the first again. A fixed spin starts upright, a varied one at a random angle. The
        // minimum life keeps the division in `draw` away from zero.
        particles.push_back({
            .sprite = burst.sprite,
            .color = burst.colors.at(static_cast<std::size_t>(i) % burst.colors.size()),
            .size = burst.size,
            .position = burst.origin + burst.spread * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
            .velocity = heading * within(burst.speed),
            .scale = within(burst.scale),
            .endScale = burst.endScale,
            .rotation = burst.spin.min == burst.spin.max ? 0 : within({0, 360}),
            .spin = within(burst.spin),
            .gravity = burst.gravity,
            .drag = burst.drag,
            .life = std::max(within(burst.seconds), 0.01f),
            .age = 0,
        });
    }
    invalidate();
}

void Particles::clear() {
    particles.clear();
    invalidate();
}

void Particles::update(float seconds) {
    if (particles.empty()) return;
    for (Particle& p : particles) {
        // Exponential decay makes drag alone independent of how time is cut into frames.
        p.velocity = (p.velocity - Vec2{0, p.gravity * seconds}) * std::exp(-p.drag * seconds);
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        p.age += seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    invalidate();
}

void Particles::draw(Painter& painter) const {
    for (const Particle& p : particles) {
        const float t = p.age / p.life;
        const float scale = p.scale * lerp(1, p.endScale, t);
        // Opaque until 65% of its life, then fading evenly: at 82.5% half is left.
        painter.stamp(p.sprite, p.size, Transform::of(p.position, {scale, scale}, p.rotation),
                      p.color.faded(std::min(1.f, (1 - t) / fadeShare)));
    }
}

}  // namespace solvary
