#pragma once

#include "platform/engine/Node.h"

namespace solvary {

class BigInt;
class Label;

/// "+" and the points of a merge, flying off from a world position. It parks itself when it has landed.
/// `multi` stretches the time of the flight.
class ScoreAnim : public Node {
public:
    ScoreAnim();

    void start() override;

    /// Sinks as it fades in and out.
    void runScoreAnim(const BigInt& score, Vec2 pos, float multi);
    /// Pops up, then rises and drifts towards the middle.
    void runScoreAnim2(const BigInt& score, Vec2 pos);
    /// Pops up, then sinks.
    void runScoreAnim3(const BigInt& score, Vec2 pos, float multi);

    bool isFree = true;

private:
    void prepare(const BigInt& score, Vec2 pos);
    void popAndFly(Vec2 travel, float seconds);
    void park();

    Label& addedScoreText;
};

}  // namespace solvary
