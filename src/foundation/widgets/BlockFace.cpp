/*
 * Puts a numbered block together and lays it out in shares of the node's height. The exponent
 * chooses the sprite and, measured against Constants::infinityExp, whether the number or the
 * infinity picture is visible. The stars run apart from that on looping tweens. A flag tells
 * whether they twinkle, and the id of a delayed stop is kept so that a stop made sooner can cancel
 * it.
 */
#include "foundation/widgets/BlockFace.h"

#include "foundation/kit/Style.h"
#include "foundation/kit/ThemeManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/UIGlobals.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

/// Lengths are shares of the block's side.
struct Star {
    Vec2 place;
    float side;
    float seconds;
};
constexpr std::array<Star, 4> starLayout{{
    {{-0.33f, 0.25f}, 0.28f, 0.7f},
    {{0.36f, 0.14f}, 0.2f, 0.9f},
    {{0.22f, -0.33f}, 0.24f, 0.6f},
    {{-0.31f, -0.22f}, 0.15f, 1.1f},
}};
constexpr float starHideSeconds = 0.33f;

}  // namespace

BlockFace::BlockFace()
    : bgImage(&add<Image>()),
      valueText(&add<Label>("", kit::type::display)),
      InfinityImg(&add<Image>("board/infinity")) {
    bgImage->fillParent();
    InfinityImg->setActive(false);
    for (Image*& star : stars) {
        star = &add<Image>("ui/sparkle");
        star->setScale(0);
    }
}

void BlockFace::layOut() {
    // At a height of 100 the font is 50 and the first star, 28 wide, sits at (-33, 25).
    const float side = size().y;
    valueText->setFontSize(side * 0.5f);
    valueText->place({0, side * 0.015f}, {side * 0.64f, side * 0.6f});
    InfinityImg->setSize(size() * 0.62f);
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->place(starLayout[i].place * side, Vec2{side, side} * starLayout[i].side);
}

void BlockFace::showFace(int exp) {
    bgImage->setSprite(ThemeManager::getBlockBGSprite(exp));
    bgImage->setColor(Color::white());
    valueText->setText(exp >= Constants::infinityExp ? "∞" : std::to_string(exp));
    showSymbol(*valueText, exp);
}

void BlockFace::showSymbol(Label& text, int exp) {
    const bool infinite = exp >= Constants::infinityExp;
    const Color color = uiGlobals().blockTextColor;
    // The label is hidden by its alpha and stays active. Both colours are written on either path,
    // so a block that goes from infinity back to a number becomes readable again.
    text.setColor(infinite ? color.withAlpha(0) : color);
    InfinityImg->setActive(infinite);
    InfinityImg->setColor(infinite ? color : color.withAlpha(0));
}

Graphic& BlockFace::symbol(int exp) {
    if (exp >= Constants::infinityExp) return *InfinityImg;
    return *valueText;
}

void BlockFace::startStarsAnim(float timeMultiplier) {
    twinkling = true;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Without this a second start would leave two tweens scaling the same star. At a
        // multiplier of 1.5 the first star then takes 1.05 seconds to shrink.
        tween::cancel(*stars[i]);
        stars[i]->setScale(1);
        tween::scale(*stars[i], 0, starLayout[i].seconds * timeMultiplier).ease(Ease::InSine).pingPong();
    }
}

void BlockFace::stopStarsAnim(bool animatedHide) {
    if (!twinkling) return;
    cancelDelayedStop();
    hideStars(animatedHide);
}

void BlockFace::stopStarsAnimAfter(float seconds) {
    // A new request replaces the one still waiting, so the latest delay counts.
    cancelDelayedStop();
    delayedStopStarsAnimId = tween::after(*this, seconds, [this] { stopStarsAnim(true); }).id();
}

void BlockFace::cancelDelayedStop() {
    tween::cancel(std::exchange(delayedStopStarsAnimId, 0));
}

void BlockFace::freezeStars() {
    if (!twinkling) return;
    cancelDelayedStop();
    for (Image* star : stars) tween::cancel(*star);
    twinkling = false;
}

void BlockFace::hideStars(bool animated) {
    // Lowered at once, so isStarAnimRunning() is already false while the stars are still
    // shrinking.
    twinkling = false;
    for (Image* star : stars) {
        // The looping tween has to go first, or it would go on resizing the star that is being
        // hidden.
        tween::cancel(*star);
        if (animated)
            tween::scale(*star, 0, starHideSeconds);
        else
            star->setScale(0);
    }
}

}  // namespace solvary
