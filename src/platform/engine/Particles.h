#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace solvary {

/// Short-lived sprites thrown from a point, in the node's own coordinates.
class Particles : public Node {
public:
    /// Each particle draws its value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    struct Burst {
        Sprite sprite;
        /// Each particle takes one of them.
        std::vector<Color> colors{Color::white()};
        int count = 12;
        Vec2 origin;
        /// The size of the box round the origin in which particles are born.
        Vec2 spread;
        Vec2 size{32, 32};
        Range scale{0.7f, 1};
        /// The share of its scale that a particle has left when it dies.
        float endScale = 1;
        Range degrees{0, 360};
        Range speed{200, 500};
        Range spin;
        Range seconds{0.5f, 0.8f};
        /// Units per second squared, downward.
        float gravity = 0;
        /// The rate at which speed decays, per second.
        float drag = 0;
    };

    void emit(const Burst& burst);
    void clear();
    bool isEmpty() const { return particles.empty(); }

    void update(float seconds) override;
    void draw(Painter& painter) const override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 size, position, velocity;
        float scale, endScale, rotation, spin, gravity, drag, life, age;
    };

    std::vector<Particle> particles;
};

}  // namespace solvary
