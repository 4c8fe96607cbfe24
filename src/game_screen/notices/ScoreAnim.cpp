/*
 * Shows an abbreviated score gain at a world position and animates it in one of three ways. Each
 * run goes through prepare(), which marks the node as taken and sets up the label, and ends in
 * park(), which moves it away and frees it. The first form tweens its own label, while the other
 * two share popAndFly() and differ in direction and flight time.
 */
#include "game_screen/notices/ScoreAnim.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr float frame = 0.016667f;
constexpr float flightSeconds = 0.900018f;
constexpr int digits = 6;
constexpr float startBelow = 80;
constexpr float drift = 80;
constexpr float flight = 180;
constexpr float sinking = 300;
constexpr Vec2 parkingPosition{-3000, 0};

constexpr TextStyle style = kit::type::title.outlined(kit::palette::ink, 0.1f);

}  // namespace

ScoreAnim::ScoreAnim() : addedScoreText(kit::label(*this, "", style)), addedScoreText_2(kit::label(*this, "", style)) {
    addedScoreText.setAlpha(0);
    addedScoreText_2.setAlpha(0);
}

void ScoreAnim::start() {
    // With the label at y 0 this gives (0, -80), the point below the node from which popAndFly()
    // sets out.
    orgPos = {0, addedScoreText_2.position().y - startBelow};
    // A label that has just come out of the pool may already be flying.
    if (isFree) setPosition(parkingPosition);
}

void ScoreAnim::park() {
    setPosition(parkingPosition);
    isFree = true;
}

void ScoreAnim::prepare(Label& text, const BigInt& score, Vec2 pos) {
    isFree = false;
    setWorldPosition(pos);
    text.setText("+" + AbbreviationUtility::AbbreviateScore(score, digits));
    text.setAlpha(0);
    // Stops what an earlier run left on this label, so that the caller's new tweens start alone.
    tween::cancel(text);
}

void ScoreAnim::runScoreAnim(const BigInt& score, Vec2 pos, float multi) {
    delayTime = delayTimeCons * multi;
    time = timeCons * multi;
    prepare(addedScoreText, score, pos);
    tween::moveY(addedScoreText, addedScoreText.position().y - sinking, time).delay(delayTime);
    // The fades outlast the sinking, so they do the parking. With multi 1 the sinking ends after
    // 0.85 s, and the label is gone after about 1.06 s.
    tween::alpha(addedScoreText, 1, time * 0.25f).delay(delayTime).then([this] {
        tween::alpha(addedScoreText, 0, time).then([this] { park(); });
    });
}

void ScoreAnim::runScoreAnim2(const BigInt& score, Vec2 pos, float) {
    delayTime = 5 * frame;
    prepare(addedScoreText_2, score, pos);
    // Read after prepare(), which has just moved the node. At x 200 the travel is (-80, 180), at x
    // -200 it is (80, 180), and at 0 the label goes straight up.
    const float x = position().x;
    popAndFly({x > 0 ? -drift : x < 0 ? drift : 0, flight}, flightSeconds);
}

void ScoreAnim::runScoreAnim3(const BigInt& score, Vec2 pos, float multi) {
    delayTime = 5 * frame;
    time = multi * flightSeconds;
    prepare(addedScoreText_2, score, pos);
    popAndFly({0, -flight}, time);
}

void ScoreAnim::popAndFly(Vec2 travel, float seconds) {
    Label& text = addedScoreText_2;
    text.setPosition(orgPos);
    text.setScale(0.5f);
    tween::alpha(text, 1, 8 * frame);
    tween::scale(text, 1.1f, 4 * frame).delay(delayTime).then([this, travel, seconds] {
        Label& text = addedScoreText_2;
        tween::scale(text, 0.9f, 3 * frame).then([this, travel, seconds] {
            Label& text = addedScoreText_2;
            tween::scale(text, 1, 3 * frame).then([this, travel, seconds] {
                Label& text = addedScoreText_2;
                tween::move(text, orgPos + travel, seconds).then([this] {
                    tween::alpha(addedScoreText_2, 0, 10 * frame);
                    tween::scale(addedScoreText_2, 0, 10 * frame).then([this] { park(); });
                });
            });
        });
    });
}

}  // namespace solvary
