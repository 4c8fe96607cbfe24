/*
 * Adds gains to the score in the profile, raises the best score with it, and shows both in
 * shortened form. The profile gets the new total at once, while a larger gain is counted up on
 * screen by a routine. After each gain is shown, checkUserDisplayScore looks whether the text
 * changed and may allow one more digit.
 */
#include "game_screen/hud/ScoreDisplay.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"

namespace solvary {
namespace {

/// A gain above this counts up, in this many parts.
constexpr int maxIncreamnetLoop = 5;
constexpr double scoreIncreamentTime = 0.066668;
constexpr int fewestDigits = 6;
constexpr int mostDigits = 9;

// Text that does not parse counts as 0.
BigInt storedScore(const std::string& text) {
    return BigInt::tryParse(text).value_or(0);
}

std::string shown(const BigInt& score) {
    return AbbreviationUtility::AbbreviateScore(score, uiGlobals().noOfDigitDisplayUserScore);
}

}  // namespace

BigInt currentScore() {
    return storedScore(globals().userProfile.score);
}

ScoreDisplay::ScoreDisplay()
    : scoreText(kit::label(*this, "0", kit::type::display.sized(108).counting(), {0, 38}, {740, 116})),
      bestRow(kit::row(*this, kit::space::xs)),
      crownText(kit::label(bestRow, "", kit::type::body.sized(42).colored(kit::palette::gold).counting())) {
    scoreText.setGradient(Color::white(), Color::hex(0xCFE6FF));
    bestRow.setY(-42);
    kit::icon(bestRow, "icons/crown", 48, {0, 2}).sendToBack();
}

void ScoreDisplay::refresh() {
    scoreText.setText(shown(currentScore()));
    showBest();
}

void ScoreDisplay::showBest() {
    crownText.setText("Best " + shown(storedScore(globals().userProfile.maxScore)));
    crownText.setSize({crownText.preferredSize().x + 1, 0});
}

void ScoreDisplay::updateUserProgress(const BigInt& scoreAdded) {
    UserProfile& profile = globals().userProfile;
    // A return from the background reads the profile again, and that may be older than the last gain.
    userScore = std::max(currentScore(), lastScore);
    finalScore = userScore + scoreAdded;
    profile.score = AbbreviationUtility::ScoreBigIntToString(finalScore);
    if (finalScore > storedScore(profile.maxScore)) {
        profile.maxScore = profile.score;
        showBest();
    }

    // Small gains must not reach the count-up: a gain of 4 divided by 5 is a step of 0, and the
    // loop would never end.
    if (scoreAdded <= maxIncreamnetLoop) {
        scoreText.setText(shown(finalScore));
        return checkUserDisplayScore();
    }
    scoreIncreament = scoreAdded / maxIncreamnetLoop;
    // A running count-up reads the step and the target from the members in each round, so it takes
    // on a new gain without a second routine.
    if (!std::exchange(isScoreIncCoroutineRunning, true)) startRoutine(*this, countUp());
}

Routine ScoreDisplay::countUp() {
    // From 100 with a gain of 20 the step is 4: it shows 104, 108 and 112, and the lines after the
    // loop show 120.
    for (userScore += scoreIncreament; userScore + scoreIncreament < finalScore; userScore += scoreIncreament) {
        scoreText.setText(shown(userScore));
        co_await waitSeconds(scoreIncreamentTime);
    }
    userScore = finalScore;
    scoreText.setText(shown(currentScore()));
    isScoreIncCoroutineRunning = false;
    checkUserDisplayScore();
    lastScore = finalScore;
}

// The same text twice running means that the shortened form hid the gain. One more digit is then
// allowed, up to 9, which takes effect when the score is next written.
void ScoreDisplay::checkUserDisplayScore() {
    if (lastDisplayScore != scoreText.text()) {
        lastDisplayScore = scoreText.text();
        return;
    }
    int& digits = uiGlobals().noOfDigitDisplayUserScore;
    digits = std::min(digits + 1, mostDigits);
    lastDisplayScore.clear();
}

void ScoreDisplay::resetDigits() {
    uiGlobals().noOfDigitDisplayUserScore = fewestDigits;
    lastDisplayScore.clear();
}

}  // namespace solvary
