/*
 * Shows the combo count under the last block and, for a large enough combo, a delayed word of
 * praise with a sparkle behind it. `playTextAnim` decides what appears and sets the timers;
 * `showCombo` and `showPraise` each clear both texts before starting their own tweens. The
 * sparkle's pictures are stepped by a routine, the rest by tweens. All these nodes are reused from
 * one combo to the next.
 */
#include "game_screen/effects/GoodJobAnim.h"

#include <cmath>
#include <utility>

#include "foundation/kit/Kit.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "game_screen/effects/Praise.h"
#include "platform/engine/Stage.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float soundDelay = 0.6f;
constexpr float praiseDelay = 0.83335f;
constexpr float frame = 0.033f;
/// Time per picture of the sparkle.
constexpr double coTime = 0.033334;
constexpr int sparkleFrames = 15;
constexpr float sparkleSide = 760;

constexpr float scaleNormal = 1.1f, scaleDown = 0.9f, scaleUp = 1.5f;

// Fade-in, hold and fade-out add up to about 0.667 s, the time of the drop, so the label is gone
// before the praise comes at 0.833 s.
constexpr float comboFadeIn = 0.133336f, comboHold = 0.3f, comboFadeOut = 0.233338f, comboDropSeconds = 0.66668f;
constexpr Vec2 comboSize{330, 90};
/// A label this close to the screen's edge moves inward by the second distance.
constexpr float edgeMargin = 100;
constexpr float edgeShift = 90;
constexpr float comboDrop = 90;
constexpr Vec2 praiseDrop{0, -200};

constexpr TextStyle comboStyle = kit::type::title.outlined(kit::palette::ink, 0.1f);
constexpr TextStyle praiseStyle = kit::type::display.sized(100).outlined(Color::hex(0x0B4A2A), 0.1f);

}  // namespace

GoodJobAnim::GoodJobAnim()
    : comboText(kit::label(*this, "", comboStyle, {}, comboSize)),
      praise(add()),
      glow(kit::image(praise, "ui/glow", {}, {900, 340})),
      green_goodJobText(kit::label(praise, "", praiseStyle, {}, {660, 150})),
      greenSpriteAnimImage(kit::image(*this, "fx/sparks_0", {}, {sparkleSide, sparkleSide})),
      greenParticleSprites(SpriteAnimController::numberedFrames("fx/sparks", sparkleFrames)) {
    comboText.setGradient(Color::hex(0xFFF7C2), kit::palette::orange);
    green_goodJobText.setGradient(Color::hex(0xF4FFC9), Color::hex(0x4FDB4A));
    glow.setColor(kit::palette::dimmer);
    greenSpriteAnimImage.sendToBack();
    greenSpriteAnimImage.setColorAlpha(0);
    hideTexts();
}

// Cancelling matters as much as hiding: a fade left from the last combo would go on changing the
// new text. It also drops a sparkle still waiting, as that timer hangs on `praise`.
void GoodJobAnim::hideTexts() {
    for (Node* text : std::initializer_list<Node*>{&comboText, &praise}) {
        tween::cancel(*text);
        text->setAlpha(0);
    }
}

void GoodJobAnim::playTextAnim(Vec2 position, int comboCount, Node& lastBlockRect) {
    const bool praised = comboCount >= uiGlobals().minComboCountForAnim;
    if (praised) tween::after(*this, soundDelay, [] { sounds().playMergeTextSfx(); });
    // The sound is already scheduled by now, so another animation type drops the texts but keeps
    // the sound.
    if (uiGlobals().mergeTextAnimType != 0) return;

    // The texts take the board's scale once.
    if (!std::exchange(isScaleSet, true)) setScale(lastBlockRect.parent()->worldTransform().xAxis.x);
    if (comboCount > 1) showCombo(comboCount, lastBlockRect);
    if (!praised) return;
    // The word is drawn now and copied into the timer with the position, so nothing is looked up
    // when it fires.
    const std::string word = anyPraiseWord(praiseTier(comboCount));
    tween::after(*this, praiseDelay, [=, this] { showPraise(word, position); });
}

void GoodJobAnim::scaleAnim(Node& obj, float delay) {
    constexpr float growSeconds = 0.133336f, dipSeconds = 0.083335f;
    tween::scale(obj, 1, growSeconds).delay(delay);
    tween::scale(obj, scaleDown, dipSeconds).delay(delay + growSeconds);
    // The three steps follow each other by their delays and take about 0.35 s; the node is left at
    // 1.5 times its size.
    tween::scale(obj, scaleUp, growSeconds).delay(delay + growSeconds + dipSeconds);
}

void GoodJobAnim::showCombo(int comboCount, Node& lastBlockRect) {
    const Rect block = lastBlockRect.worldRect();
    float x = block.centre().x;
    // On a canvas 1080 wide the limit is 540 - 165 - 100 = 275 from the middle: a block at 300
    // puts the label at 210, one at -300 at -210.
    if (std::abs(x) + comboSize.x / 2 + edgeMargin > stage().canvasSize().x / 2) x -= std::copysign(edgeShift, x);

    hideTexts();
    comboText.setText("Combo x" + std::to_string(comboCount));
    comboText.setWorldPosition({x, block.min.y});
    // The target is read from the label's local position, so the label must be placed first.
    tween::moveY(comboText, comboText.position().y - comboDrop, comboDropSeconds);
    tween::alpha(comboText, 1, comboFadeIn).then([this] {
        tween::alpha(comboText, 0.3f, comboFadeOut).delay(comboHold).then([this] { comboText.setAlpha(0); });
    });
}

void GoodJobAnim::showPraise(const std::string& word, Vec2 position) {
    hideTexts();
    green_goodJobText.setText(word + " !");
    praise.setWorldPosition(position + praiseDrop);
    praise.setScale(0);

    tween::alpha(praise, 1, 8 * frame);
    // Grows for 22 frames of 0.033 s, shrinks for 16, then fades for 8: about 1.5 s in all. The
    // sparkle starts at frame 15, during the growth.
    tween::scale(praise, scaleUp, 22 * frame).then([this] {
        tween::scale(praise, scaleNormal, 16 * frame);
        tween::alpha(praise, 0, 8 * frame).delay(16 * frame);
    });
    tween::after(praise, 15 * frame, [this] { startSparkle(); });
}

void GoodJobAnim::startSparkle() {
    // Both nodes are children of this one, so the local position carries over.
    greenSpriteAnimImage.setPosition(praise.position());
    greenSpriteAnimImage.setColor(Color::white());
    greenSpriteAnimImage.setSprite(greenParticleSprites.front());
    // Two routines at once would fight over the picture, and the first to end would hide it for
    // both.
    stopRoutines(*this);
    startRoutine(*this, greenParticleSpriteAnim());
}

Routine GoodJobAnim::greenParticleSpriteAnim() {
    for (std::size_t frame = 0; frame < greenParticleSprites.size(); ++frame) {
        greenSpriteAnimImage.showFrame(greenParticleSprites, frame);
        co_await waitSeconds(coTime);
    }
    // Hides the last picture once it has had its full time.
    greenSpriteAnimImage.setColorAlpha(0);
}

}  // namespace solvary
