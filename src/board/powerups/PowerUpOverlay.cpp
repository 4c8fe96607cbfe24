/*
 * Lifts the board above a dimmed backdrop, passes taps to the concrete power-up and puts the board
 * back at the end. onCreate sets the scene and calls activatePowerUpScreen last, when icon and
 * board are in place. The concrete class then calls holdBoard or beginWork as targets are chosen,
 * and finishes with deactivatePowerUpScreen, which reports through onClosed.
 */
#include "board/powerups/PowerUpOverlay.h"

#include "board/GameCore.h"
#include "foundation/kit/Kit.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float fadeInSeconds = 0.3f;
constexpr float childrenFadeInSeconds = 0.35f;
constexpr float fadeOutSeconds = 0.45f;
constexpr float iconGrowSeconds = 0.25f;
/// From the top of the board up to the middle of the header, and the icon's place in the header.
constexpr float headerLift = 170;
constexpr Vec2 iconPlace{-300, 0};

}  // namespace

PowerUpOverlay::PowerUpOverlay(GameCore& core, std::string title, std::string hint)
    : board(core.board), core(core), title(std::move(title)), hint(std::move(hint)) {}

void PowerUpOverlay::onCreate() {
    backdrop = &add();
    auto& dimmer = backdrop->add<Image>();
    dimmer.setGradient(kit::palette::ink, kit::palette::dimmer.withAlpha(1));
    backdrop->fillParent();
    dimmer.fillParent();
    dimmer.setTouch(Touch::Block);
    bgImage = &dimmer;

    header = &backdrop->add();
    kit::halo(*header, 2 * iconSide, iconPlace);
    kit::label(*header, title, kit::type::title.aligned(TextAnchor::MiddleLeft), {160, 50}, {600, 90});
    kit::label(*header, hint, kit::type::body.colored(kit::palette::muted).aligned(TextAnchor::UpperLeft).wrapped(),
               {160, -62}, {600, 124});
    backButton = &kit::button(*backdrop, "BACK", HANDLER(onBtnBack), kit::palette::blue, kit::space::halfButton);

    // The old parent is noted before the move, because closing has to return the board there. The
    // icon is added after the board so that it ends up on top.
    boardHome = board.parent();
    board.setParent(*this, false);
    icon = &add();
    fillParent();
    layOut();
    fadeScreenIn();
    activatePowerUpScreen();
}

void PowerUpOverlay::fadeScreenIn() {
    bgImage->setAlpha(0);
    tween::alpha(*bgImage, 1, fadeInSeconds);
    for (Node* child : {header, backButton, icon}) {
        child->setAlpha(0);
        tween::alpha(*child, 1, childrenFadeInSeconds);
    }
    icon->setScale(0);
    tween::scale(*icon, 1, iconGrowSeconds);
}

void PowerUpOverlay::layOut() {
    // Half the scaled board height plus the lift: a board at y 0, 800 high at scale 1, puts the
    // header at 570.
    header->setY(board.position().y + board.size().y * board.scale().y / 2 + headerLift);
    icon->setPosition(header->position() + iconPlace);
    backButton->setPosition(core.blockGeneratorRect.position());
}

void PowerUpOverlay::onTileTap(BoardTile& tile) {
    if (busy) return;
    // The tap may have hit a block that a merge is just taking away.
    core.cycle.finishLanding();
    // A block takes precedence over its tile, and a locked tile without a block ignores the tap.
    if (Block* block = board.blockOn(tile)) {
        onBlockClick(*block);
    } else if (!tile.isLocked()) {
        onTileClick(tile);
    }
}

bool PowerUpOverlay::onBackKey() {
    onBtnBack();
    return true;
}

void PowerUpOverlay::onBtnBack() {
    if (busy) return;
    sounds().playClickEffects();
    deactivatePowerUpScreen(false);
}

void PowerUpOverlay::holdBoard() {
    // A second call changes nothing, so the single release on closing always matches. The swap
    // relies on this: it holds at the first tap and again through beginWork.
    if (!std::exchange(holdsBoard, true)) core.cycle.hold();
}

void PowerUpOverlay::beginWork() {
    holdBoard();
    busy = true;
    backButton->setTouchable(false);
}

void PowerUpOverlay::fadeScreenOut() {
    tween::cancel(*backdrop);
    // Dimmer, header and back button are children of the backdrop and fade with it; the icon is
    // not, so it needs a fade of its own.
    tween::alpha(*backdrop, 0, fadeOutSeconds);
    tween::alpha(*icon, 0, fadeOutSeconds);
}

void PowerUpOverlay::deactivatePowerUpScreen(bool isPowerUpUsed, const std::vector<Block*>& changedBlocks) {
    onDeactivate();
    // The board must leave before destroy(), or it would go down with the overlay's children. The
    // hold is released before onClosed, because the listener sets the merge cycle going again.
    board.setParent(*boardHome, false);
    destroy();
    if (holdsBoard) core.cycle.release();
    onClosed(isPowerUpUsed, changedBlocks);
}

}  // namespace solvary
