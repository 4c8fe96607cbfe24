/*
 * Places eight faint hexagons by shares of the parent's size and lets each bob up and down without
 * end, at a pace of its own so that they don't move in step.
 */
#include "shell/home/DriftingBlocks.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

struct Drifter {
    Vec2 anchor;
    float side;
    float degrees;
    float seconds;
};

constexpr Drifter drifters[] = {
    {{0.03f, 0.83f}, 260, 14, 4.6f}, {{0.96f, 0.71f}, 170, -10, 3.7f}, {{0.10f, 0.60f}, 120, -18, 3.1f},
    {{0.00f, 0.42f}, 300, 8, 5.3f},  {{0.98f, 0.37f}, 220, 20, 4.1f},  {{0.88f, 0.86f}, 90, 6, 2.9f},
    {{0.08f, 0.24f}, 110, 24, 3.4f}, {{0.95f, 0.15f}, 150, -14, 4.9f},
};

}  // namespace

void DriftingBlocks::onCreate() {
    fillParent();
    for (const Drifter& drifter : drifters) {
        Image& hexagon = kit::icon(*this, "board/hex", drifter.side);
        hexagon.setAnchor(drifter.anchor);
        hexagon.setRotation(drifter.degrees);
        hexagon.setColor(kit::palette::blue.faded(0.1f));
        // The travel is a sixth of the side: 50 for the hexagon of 300, 15 for the one of 90.
        tween::moveY(hexagon, drifter.side / 6, drifter.seconds).ease(Ease::InOutSine).pingPong();
    }
}

}  // namespace solvary
