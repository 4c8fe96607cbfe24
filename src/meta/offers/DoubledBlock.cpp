/*
 * Builds the block with its effects hidden or out of view, then plays one of two entrances on it.
 * The plain one grows the block in and then glints once. The flipped one runs a timer for the
 * crown beside two routines, one turning the block and one filling the arrow until `hasGlinted` is
 * set.
 */
#include "meta/offers/DoubledBlock.h"

#include "foundation/kit/Entrance.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/UIGlobals.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

using entrance::settleSeconds;

constexpr float growDelay = 0.12f;
constexpr float shineTravel = 300;
constexpr float shineDelay = 0.25f;
constexpr float starTime = 1.5f;

}  // namespace

DoubledBlock::DoubledBlock(float side) {
    setSize({side, side});
    spinnerImageRect = &kit::halo(*this, side * 1.9f);
    spinnerImageRect->setActive(false);
    block = &add<BlockDummy>(side);
    Gold = &block->addAt<Image>({}, size() * 1.1f, "board/hex", kit::palette::gold);
    // Added after the block's own parts, so it has to be sent behind them; at 1.1 times the size
    // it shows as a rim.
    Gold->sendToBack();
    Gold->setActive(false);

    // The block's sides are upright, so a rectangle can cut the shine off at them.
    Node& window = block->addAt({}, {side * 0.82f, side});
    window.setClips(true);
    // Parked outside the clipping window: at a side of 200 the window reaches 82 either way, so a
    // glow at -300 is cut off.
    shinner = &kit::image(window, "ui/glow", {-shineTravel, 0}, {side * 0.3f, side * 0.95f});
    shinner->setRotation(-20);

    crownImage = &kit::icon(*block, "board/crown", side * 0.5f, {0, side * 0.6f});
    crownImage->setActive(false);
    star = &kit::icon(*block, "ui/sparkle", side * 0.36f, {side * 0.38f, side * 0.26f});
    star->setScale(0);
}

void DoubledBlock::showPlain(int exp) {
    block->Set(exp);
    entrance::growIn(*block, growDelay, settleSeconds).ease(Ease::OutBack).then([this] {
        spinnerImageRect->setActive(true);
        tween::rotate(*block, -20, 0.6f).ease(Ease::Punch);
        tween::after(*this, 0.15f, [] { sounds().playEventHaptic(); });
        glint(1);
    });
}

void DoubledBlock::showFlipped(int exp, Image& arrow) {
    constexpr float largeScale = 1.6f, crownedScale = 1.2f, crownDelay = 0.25f;
    block->setScale(largeScale);
    tween::after(*this, growDelay + settleSeconds + crownDelay, [this] {
        for (Node* part : {crownImage, Gold}) part->setActive(true);
        tween::scale(*block, crownedScale, 1).ease(Ease::OutBounce);
    });
    startRoutine(*this, changeSprites(exp));
    startRoutine(*this, animateArrow(&arrow));
}

Routine DoubledBlock::changeSprites(int exp) {
    constexpr float spriteTime = 0.075f;
    constexpr std::size_t edgeOn = 4;
    block->Set(exp);
    Graphic& symbol = block->symbol(exp);
    symbol.setColorAlpha(0);
    const Sprite face = block->bgImage->sprite();
    // Nine frames: the face, turn_1 to turn_4, back through turn_3 to turn_1, and the face again.
    // At 0.075 seconds each they take 0.675 seconds, the same time as the symbol's tween.
    std::array<Sprite, 2 * edgeOn + 1> sprites;
    sprites.front() = sprites.back() = face;
    for (std::size_t i = 1; i <= edgeOn; ++i)
        sprites[i] = sprites[2 * edgeOn - i] =
            Sprite("board/turn_" + std::to_string(i)).inked(UIGlobals::getBlockColor(exp));

    // The width shrinks to nothing at 90 degrees and grows back; the absolute value keeps the
    // second half from mirroring the symbol.
    tween::value(symbol, 0, 180, spriteTime * sprites.size(), [&symbol](float degrees) {
        symbol.setScale({std::abs(direction(degrees).x), 1});
    });
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        block->bgImage->setSprite(sprites[i]);
        // The face is towards the player again.
        if (i == edgeOn + 1) symbol.setColorAlpha(1);
        co_await waitSeconds(spriteTime);
    }
}

Routine DoubledBlock::animateArrow(Image* arrow) {
    constexpr float fillTime = 0.05f, restTime = 1.75f, shineTime = 1.5f, starFadeTime = 0.5f;
    // The first glint needs 0.25 + 1.5 + 1.5 + 0.5 = 3.75 seconds to set the flag, against 1.8 for
    // a pass, so the arrow fills more than once. The flag is read only between passes.
    while (!hasGlinted) {
        arrow->setFillAmount(0);
        tween::value(*this, 0, 1, fillTime, [arrow](float share) {
            arrow->setFillAmount(share);
            arrow->setColorAlpha(share);
        });
        co_await waitSeconds(fillTime);
        glint(shineTime, [this] {
            tween::scale(*star, 0, starFadeTime).then([this] { hasGlinted = true; });
            shinner->setX(-shineTravel);
        });
        co_await waitSeconds(restTime);
    }
}

// The star starts once the shine has crossed, so `then` runs 0.25 + shineSeconds + 1.5 seconds
// after the call.
void DoubledBlock::glint(float shineSeconds, Action then) {
    tween::moveX(*shinner, shineTravel, shineSeconds).delay(shineDelay).then([this, then] {
        tween::rotateBy(*star, 180, starTime);
        tween::scale(*star, 1.3f, starTime).ease(Ease::Punch).then(then);
    });
}

}  // namespace solvary
