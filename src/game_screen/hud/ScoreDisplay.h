#pragma once

#include "foundation/format/BigInt.h"
#include "platform/engine/Label.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// The score of the game in progress, from the profile.
BigInt currentScore();

/// The score, which counts up to each gain, above the best score.
class ScoreDisplay : public Node {
public:
    ScoreDisplay();

    /// Shows the profile's values at once.
    void refresh();
    /// Adds to the profile's score and raises its best, without storing it.
    void updateUserProgress(const BigInt& scoreAdded);
    /// Takes back the extra digits that small gains on a large score have called for.
    void resetDigits();

private:
    void showBest();
    Routine countUp();
    /// Shows one more digit from now on when the abbreviation has hidden a gain.
    void checkUserDisplayScore();

    Label& scoreText;
    Node& bestRow;
    Label& crownText;

    BigInt userScore;
    BigInt finalScore;
    BigInt scoreIncreament;
    /// Where the last count-up ended; none has ended at scene start.
    BigInt lastScore;
    bool isScoreIncCoroutineRunning = false;
    std::string lastDisplayScore;
};

}  // namespace solvary
