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

    /// Sinks as it fades in and out, each time from where the last run left it.
    void runScoreAnim(const BigInt& score, Vec2 pos, float multi);
    /// Pops up, then rises and drifts towards the middle.
    void runScoreAnim2(const BigInt& score, Vec2 pos, float multi);
    /// Pops up, then sinks.
    void runScoreAnim3(const BigInt& score, Vec2 pos, float multi);

    /// The label of the first form, and the one of the other two.
    Label& addedScoreText;
    Label& addedScoreText_2;
    bool isFree = true;
    float delayTimeCons = 0.016667f;
    float timeCons = 0.83334994f;
    float delayTime = delayTimeCons;
    float time = timeCons;
    /// Where the second label starts.
    Vec2 orgPos;

private:
    void prepare(Label& text, const BigInt& score, Vec2 pos);
    void popAndFly(Vec2 travel, float seconds);
    void park();
};

}  // namespace solvary
