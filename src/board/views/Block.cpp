/*
 * Shows one numbered block and plays its animations, from the merge pop to its exit. Init gives a
 * pooled block its cell and exponent, and DeInit resets it and hands it back. The face, the crown
 * and the fading symbol all depend on ValueExp, so it has to be set before an animation starts.
 * Tweens run on the block itself for scale and movement and on parts of its face for colour and
 * fading, which is why the two are cancelled separately.
 */
#include "board/views/Block.h"

#include <fmt/format.h>

#include "board/rules/ExponentWindow.h"
#include "board/rules/MergeRules.h"
#include "foundation/kit/Style.h"
#include "foundation/kit/ThemeManager.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/BlockFace.h"

namespace solvary {
namespace {

constexpr float moveSeconds = 0.15f;
constexpr float popFadeSeconds = 0.16667f;
constexpr float popSwellSeconds = 0.133336f;
constexpr float popScale = 1.3f;
constexpr float eliminateSeconds = 0.55f;
constexpr float destroySeconds = 0.1f;
constexpr float destroySymbolSeconds = 0.3f;
/// How long the stars of a combo stay on a block that is not the highest.
constexpr float comboStarsSeconds = 3;

}  // namespace

Block::Block(Pool<Block>& pool, float blockSize)
    : pool(pool),
      shadow(addAt<Image>(Vec2{0, -0.08f} * blockSize, Vec2{1.06f, 1.06f} * blockSize,
                          ThemeManager::defaultBlockSprite(), kit::palette::dimmer.withAlpha(0.55f))),
      face(addAt<BlockFace>({}, {blockSize, blockSize})),
      outline(addAt<Image>({}, {blockSize, blockSize}, "board/border", kit::palette::gold)),
      crownImg(addAt<Image>(Vec2{0, 0.44f} * blockSize, Vec2{0.42f, 0.42f} * blockSize, "board/crown")) {
    setSize({blockSize, blockSize});
    setCrown(false);
}

Label& Block::valueText() {
    return *face.valueText;
}

bool Block::hasCrown() const {
    return crownImg.isActive();
}

void Block::Init(Cell at, int exp, bool newInit) {
    if (uiGlobals().isWinterEvent) {
        outline.setSprite("board/block_winter");
        outline.setColor(Color::white());
    }
    UpdateRowCol(at);
    SetValue(exp, false);
    if (newInit) removeCrownAndStars();
}

void Block::UpdateRowCol(Cell at) {
    row = at.row;
    col = at.col;
    setName(fmt::format("[{}, {}]", row, col));
    // Only a block in the dock casts a shadow; moving to a tile or to the pool switches it off.
    shadow.setActive(at == inDock);
}

void Block::SetValue(int exp, bool isHiddenUpdate) {
    ValueExp = exp;
    UpdateBlockUI(isHiddenUpdate);
}

void Block::UpdateBlockUI(bool isHiddenUpdate) {
    // A fade still running would go on writing its alpha over the new face.
    stopFading();
    // Saved before showFace replaces the sprite, since a hidden update has to put it back.
    const Sprite oldFace = face.bgImage->sprite();
    face.showFace(ValueExp);
    if (!isHiddenUpdate) return;
    face.bgImage->setSprite(oldFace);
    face.symbol(ValueExp).setColorAlpha(0);
    face.stopStarsAnim(false);
}

void Block::DeInit() {
    stopFading();
    removeCrownAndStars();
    setScale(1);
    setRotation(0);
    UpdateRowCol(inPool);
    ValueExp = 0;
    // The next user of the block would otherwise get one that the board takes for leaving.
    leaving = false;
    pool.give(*this);
}

void Block::stopFading() {
    tween::cancel(*face.bgImage);
    tween::cancel(*face.valueText);
    tween::cancel(*face.InfinityImg);
}

void Block::setCrown(bool show) {
    crownImg.setActive(show && ValueExp < Constants::infinityExp);
    outline.setActive(hasCrown());
}

void Block::setupStarsOnMergeComp(bool isCombo) {
    // With a highest exponent below 7 no block is top, and then only a combo brings the crown and
    // the stars.
    const bool isTopBlock = wearsCrown(ValueExp, globals().userProfile.exp);
    if (!isCombo && !isTopBlock) return;
    setCrown(true);
    if (!face.isStarAnimRunning()) face.startStarsAnim();
    if (!isTopBlock) face.stopStarsAnimAfter(comboStarsSeconds);
}

void Block::stopStarsAnimOnBlocks() {
    face.stopStarsAnim(false);
}

void Block::removeCrownAndStars() {
    setCrown(false);
    stopStarsAnimOnBlocks();
}

void Block::StartMoving(Vec2 position) {
    tween::cancel(*this, true);
    tween::move(*this, position, moveSeconds);
}

// ValueExp must already hold the merged exponent; lastExp only gives the colour to start from. The
// colour runs for about 0.33 s and the number fades in over its second half. The swell peaks at
// about 0.27 s and settles at about 0.43 s, so onComp is called while the block is still shrinking
// back.
void Block::RunMergeAnim(Action onComp, int lastExp) {
    tween::cancel(*this);
    stopFading();
    setScale(1);
    removeCrownAndStars();

    Graphic& symbol = face.symbol(ValueExp);
    symbol.setColorAlpha(0);
    tween::fade(symbol, 1, popFadeSeconds).delay(popFadeSeconds);

    face.bgImage->setSprite(ThemeManager::defaultBlockSprite());
    face.bgImage->setColor(UIGlobals::getBlockColor(lastExp));
    tween::color(*face.bgImage, UIGlobals::getBlockColor(ValueExp), 2 * popFadeSeconds).then([this, onComp] {
        SetValue(ValueExp, false);
        if (onComp) onComp();
    });
    tween::scale(*this, popScale, popSwellSeconds).delay(popSwellSeconds).then([this] {
        tween::scale(*this, 1, popFadeSeconds);
    });
}

void Block::sprite_RunMergeAnim(Action onComp, bool isFinalBlock) {
    constexpr float frame = 0.016f;
    face.showFace(ValueExp);
    Graphic& symbol = face.symbol(ValueExp);
    symbol.setColorAlpha(0);
    face.bgImage->setColorAlpha(0);
    // A frame is 0.016 s, so onComp comes at 0.192 s. For the final block the number starts to
    // fade in one frame later, after this callback.
    tween::fade(*face.bgImage, 1, 12 * frame).then([&symbol, isFinalBlock, onComp] {
        if (!isFinalBlock) symbol.setColorAlpha(1);
        if (onComp) onComp();
    });
    if (!isFinalBlock) return;
    tween::fade(symbol, 1, 8 * frame).delay(13 * frame);
    tween::scale(*this, popScale, 8 * frame).delay(8 * frame).then([this] { tween::scale(*this, 1, 8 * frame); });
}

void Block::fadeOut(float faceSeconds, float symbolSeconds) {
    face.stopStarsAnim(false);
    tween::cancel(*this);
    stopFading();
    tween::fade(*face.bgImage, 0, faceSeconds);
    tween::fade(face.symbol(ValueExp), 0, symbolSeconds);
}

void Block::eliminateBlock(float seconds) {
    tween::cancel(*this);
    stopFading();
    tween::fade(*face.bgImage, 0, seconds);
    // The infinity picture stays as it is.
    if (ValueExp < Constants::infinityExp) tween::fade(*face.valueText, 0, seconds);
}

Color Block::faceColor() const {
    return face.bgImage->color();
}

void Block::applyPowerupDestroy(Action onComp) {
    fadeOut(destroySeconds, destroySymbolSeconds);
    // Set up after fadeOut, which cancels the tweens of this block and would take the timer with
    // it.
    tween::after(*this, destroySeconds, [this, onComp] {
        // The block is already back in the pool when onComp runs, so the callback must not count
        // on it.
        DeInit();
        if (onComp) onComp();
    });
}

void Block::eliminate(Action onComp) {
    face.stopStarsAnim(false);
    tween::cancel(*this);
    tween::scale(*this, 0, eliminateSeconds).ease(Ease::InBack).then([this, onComp] {
        DeInit();
        if (onComp) onComp();
    });
}

}  // namespace solvary
