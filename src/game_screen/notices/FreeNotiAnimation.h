#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace solvary {

/// A "FREE" badge that swings on a video button.
class FreeNotiAnimation : public Node {
public:
    FreeNotiAnimation();

    /// Swings while a video can be played, and answers whether it does.
    bool checkVideoAdAndShowFree();
    /// Swings regardless.
    bool runNotiAnim();
    void stopAnim();

private:
    /// The bottom of a parabola, from right to left.
    static std::vector<Vec2> setPoints(Vec2 org, int totalPoints, float div);
    void startAnim();
    /// One swing along the points; the next goes back.
    void runAnim(std::vector<Vec2> points, float degrees);

    Node& freeRect;
};

}  // namespace solvary
