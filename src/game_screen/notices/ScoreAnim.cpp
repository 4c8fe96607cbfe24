#include "game_screen/notices/ScoreAnim.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr float frame = 0.016667f;
constexpr float flightSeconds = 54 * frame;
constexpr int digits = 6;
constexpr Vec2 orgPos{0, -80};
constexpr float drift = 80;
constexpr float flight = 180;
constexpr float sinking = 300;
constexpr Vec2 parkingPosition{-3000, 0};

}  // namespace

ScoreAnim::ScoreAnim() : addedScoreText(kit::label(*this, "", kit::type::title.outlined(kit::palette::ink, 0.1f))) {}

void ScoreAnim::start() {
    // A label that has just come out of the pool may already be flying.
    if (isFree) setPosition(parkingPosition);
}

void ScoreAnim::park() {
    setPosition(parkingPosition);
    isFree = true;
}

void ScoreAnim::prepare(const BigInt& score, Vec2 pos) {
    isFree = false;
    setWorldPosition(pos);
    tween::cancel(addedScoreText);
    addedScoreText.setText("+" + AbbreviationUtility::AbbreviateScore(score, digits));
    addedScoreText.setPosition({});
    addedScoreText.setScale(1);
    addedScoreText.setAlpha(0);
}

void ScoreAnim::runScoreAnim(const BigInt& score, Vec2 pos, float multi) {
    prepare(score, pos);
    const float delayTime = frame * multi;
    const float time = 50 * frame * multi;
    tween::moveY(addedScoreText, -sinking, time).delay(delayTime);
    tween::alpha(addedScoreText, 1, time / 4).delay(delayTime).then([this, time] {
        tween::alpha(addedScoreText, 0, time).then([this] { park(); });
    });
}

void ScoreAnim::runScoreAnim2(const BigInt& score, Vec2 pos) {
    prepare(score, pos);
    const float x = position().x;
    popAndFly({x > 0 ? -drift : x < 0 ? drift : 0, flight}, flightSeconds);
}

void ScoreAnim::runScoreAnim3(const BigInt& score, Vec2 pos, float multi) {
    prepare(score, pos);
    popAndFly({0, -flight}, flightSeconds * multi);
}

void ScoreAnim::popAndFly(Vec2 travel, float seconds) {
    Label& text = addedScoreText;
    text.setPosition(orgPos);
    text.setScale(0.5f);
    tween::alpha(text, 1, 8 * frame);
    tween::scale(text, 1.1f, 4 * frame).delay(5 * frame);
    tween::scale(text, 0.9f, 3 * frame).delay(9 * frame);
    tween::scale(text, 1, 3 * frame).delay(12 * frame);
    tween::move(text, orgPos + travel, seconds).delay(15 * frame).then([this] {
        tween::alpha(addedScoreText, 0, 10 * frame);
        tween::scale(addedScoreText, 0, 10 * frame).then([this] { park(); });
    });
}

}  // namespace solvary
