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
    void startAnim();
    /// Only while it swings: puts the badge back at rest, still shown.
    void stopAnim();
    /// One swing there and back, again and again while it runs.
    void runAnim();

    /// The bottom of a parabola: right to left in the first list, left to right in the second.
    static std::pair<std::vector<Vec2>, std::vector<Vec2>> setPoints(Vec2 org, int totalPoints, float div);

    Node& freeRect;
    float freeOrgRotation = 0;
    bool isAnimRunning = false;
    float timeRotation = 1.4f;
    float angle = 15;
    float timeMove = 1.3f;
    std::vector<Vec2> pointsPositive, pointsNegative;
};

}  // namespace solvary
