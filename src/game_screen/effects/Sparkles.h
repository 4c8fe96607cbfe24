#pragma once

#include "platform/engine/Particles.h"

namespace solvary {

/// Small stars, half of them white, that fly about `reach` units from a point and die away.
inline Particles::Burst sparkles(Vec2 origin, int count, float reach, Color color) {
    constexpr float drag = 5;
    return {
        .sprite = "ui/sparkle",
        .colors = {Color::white(), color},
        .count = count,
        .origin = origin,
        .spread = {},
        .size = {56, 56},
        .scale = {0.5f, 1},
        .endScale = 0.2f,
        .speed = {0.6f * reach * drag, 1.2f * reach * drag},
        .spin = {-120, 120},
        .seconds = {0.4f, 0.65f},
        .drag = drag,
    };
}

}  // namespace solvary
