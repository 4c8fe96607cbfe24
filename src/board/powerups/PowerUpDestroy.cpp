#include "board/powerups/PowerUpDestroy.h"

#include "board/powerups/SmashAnim.h"
#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/UIGlobals.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

/// The hammer swings round the middle of its handle, and the middle of its head comes down one tile's reach
/// below and to the right of that point. Both are shares of its picture.
constexpr Vec2 grip{0.41f, 0.40f};
constexpr Vec2 head{0.60f, 0.63f};
/// From the block, in world units: where the hammer is held for the blow.
constexpr Vec2 aim = Vec2{-0.4f, 0.4f} * worldUnit;

/// The three turns of a blow. They add up to nothing.
struct Turn {
    float degrees;
    float seconds;
};
constexpr Turn windUp{10, 0.15f};
constexpr Turn blow{-55, 0.2f};
constexpr Turn recoil{45, 0.3f};
/// Where the hammer rests and where every blow begins and ends.
constexpr float restAngle = -45;

constexpr float swellScale = 1.4f;
constexpr float idlePause = 1;
constexpr float flashSeconds = 0.1f;
constexpr float flightSeconds = 0.75f;
constexpr float aimSeconds = 0.2f;
constexpr float returnSeconds = 0.35f;
constexpr float swellSeconds = 0.3f;

}  // namespace

PowerUpDestroy::PowerUpDestroy(GameCore& core) : PowerUpOverlay(core, "HAMMER", "Tap a block to smash it") {}

void PowerUpDestroy::activatePowerUpScreen() {
    const Vec2 gripPlace = (grip - anchor::centre) * iconSide;
    const Vec2 headFromGrip = (head - grip) * iconSide;
    const Vec2 headAtBlow =
        direction(angleOf(headFromGrip) + restAngle + windUp.degrees + blow.degrees) * length(headFromGrip);
    hammerStrike = &kit::icon(*icon, "ui/sparkle", iconSide * 1.2f, gripPlace + headAtBlow);
    hammerStrike->setActive(false);
    hammer = &kit::icon(*icon, "icons/hammer", iconSide, gripPlace);
    hammer->setPivot(grip);
    resetHammer();
    smashAnim = &board.effectsAboveBlocks().add<SmashAnim>();
    strikeIdly();
}

void PowerUpDestroy::onDeactivate() {
    smashAnim->destroy();
}

void PowerUpDestroy::resetHammer() {
    tween::cancel(*hammer);
    hammer->setRotation(restAngle);
    hammerStrike->setActive(false);
}

void PowerUpDestroy::strikeIdly() {
    const auto flash = [this] {
        hammerStrike->setActive(true);
        tween::after(*hammerStrike, flashSeconds, [this] { hammerStrike->setActive(false); });
    };
    strike(idlePause, flash, [this] { strikeIdly(); });
}

void PowerUpDestroy::strike(float delay, Action onHit, Action onComp) {
    tween::rotateBy(*hammer, windUp.degrees, windUp.seconds).delay(delay).then([=, this] {
        tween::rotateBy(*hammer, blow.degrees, blow.seconds).ease(Ease::InQuart).then([=, this] {
            onHit();
            tween::rotateBy(*hammer, recoil.degrees, recoil.seconds).then(onComp);
        });
    });
}

void PowerUpDestroy::onBlockClick(Block& block) {
    beginWork();
    resetHammer();

    const Vec2 home = hammer->worldPosition();
    const auto hit = [] { sounds().playSmashSfx(); };
    const auto done = [this, &block, home] {
        smash(block);
        tween::moveWorld(*hammer, home, returnSeconds);
    };
    tween::moveWorld(*hammer, block.worldPosition() + aim, flightSeconds).ease(Ease::InQuad).then([=, this] {
        strike(aimSeconds, hit, done);
    });
}

void PowerUpDestroy::smash(Block& block) {
    const Color colour = UIGlobals::getBlockColor(block.ValueExp);
    board.takeOff(block);
    block.bringToFront();
    fadeScreenOut();
    tween::scale(block, swellScale, swellSeconds).then([this, &block, colour] {
        block.applyPowerupDestroy();
        smashAnim->runAnim(block, colour, [this] { deactivatePowerUpScreen(true); });
    });
}

}  // namespace solvary
