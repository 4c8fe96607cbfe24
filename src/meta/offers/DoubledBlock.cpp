#include "meta/offers/DoubledBlock.h"

#include "foundation/kit/Kit.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float growTime = 0.464f;
constexpr float growDelay = 0.12f;
constexpr float shineTravel = 300;
constexpr float shineDelay = 0.25f;
constexpr float starTime = 1.5f;

}  // namespace

DoubledBlock::DoubledBlock(float side) {
    setSize({side, side});
    spinner = &kit::halo(*this, side * 1.9f);
    spinner->setActive(false);
    block = &add<BlockDummy>(side);
    block->setScale(0);

    // The block's sides are upright, so a rectangle can cut the shine off at them.
    Node& window = block->addAt({}, {side * 0.82f, side});
    window.setClips(true);
    shinner = &kit::image(window, "ui/glow", {-shineTravel, 0}, {side * 0.3f, side * 0.95f});
    shinner->setRotation(-20);

    crownImage = &kit::icon(*block, "board/crown", side * 0.5f, {0, side * 0.6f});
    crownImage->setActive(false);
    star = &kit::icon(*block, "ui/sparkle", side * 0.36f, {side * 0.38f, side * 0.26f});
    star->setScale(0);
}

void DoubledBlock::showPlain(int exp) {
    block->Set(exp);
    tween::scale(*block, 1, growTime).delay(growDelay).ease(Ease::OutBack).then([this] {
        spinner->setActive(true);
        tween::rotate(*block, -20, 0.6f).ease(Ease::Punch);
        tween::after(*this, 0.15f, [] { sounds().playEventHaptic(); });
        glint(1);
    });
}

void DoubledBlock::showFlipped(int exp, Image& arrow) {
    constexpr float largeScale = 1.6f;
    constexpr float flipTime = 0.675f;
    constexpr float faceDownTime = 0.375f;

    block->Set(exp, true);
    block->setScale(largeScale);
    tween::value(*this, 0, 180, flipTime, [this](float degrees) {
        const float width = std::abs(direction(degrees).x);
        block->bgImage->setScale({width, 1});
        block->symbol(block->ValueExp).setScale({width, 1});
    });
    tween::after(*this, faceDownTime, [this, exp] { block->Set(exp); });
    tween::after(*this, growDelay + growTime + shineDelay, [this] {
        spinner->setActive(true);
        crownImage->setActive(true);
        tween::scale(*block, 1.2f, 1).ease(Ease::OutBounce);
    });
    animateArrow(arrow);
}

void DoubledBlock::animateArrow(Image& arrow) {
    constexpr float fillTime = 0.05f;
    constexpr float restTime = 1.75f;

    const auto fill = [this, &arrow](float delay) -> Tween& {
        return tween::value(*this, 0, 1, fillTime,
                            [&arrow](float share) {
                                arrow.setFillAmount(share);
                                arrow.setColorAlpha(share);
                            })
            .delay(delay);
    };
    fill(0).then([this] { glint(1.5f, [this] { tween::scale(*star, 0, 0.5f); }); });
    // It fills again after each rest until the first glint has faded, which takes two rests.
    for (const float rests : {1.f, 2.f}) fill(rests * (restTime + fillTime));
}

void DoubledBlock::glint(float shineSeconds, Action then) {
    tween::moveX(*shinner, shineTravel, shineSeconds).delay(shineDelay).then([this, then] {
        tween::rotateBy(*star, 180, starTime);
        tween::scale(*star, 1.3f, starTime).ease(Ease::Punch).then(then);
    });
}

}  // namespace solvary
