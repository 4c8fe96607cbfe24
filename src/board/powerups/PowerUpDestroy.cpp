#include "board/powerups/PowerUpDestroy.h"

#include "board/powerups/Bursts.h"
#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/UIGlobals.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

/// The hammer swings round the end of its handle; both points are shares of its picture.
constexpr Vec2 grip{0.18f, 0.13f};
/// Where its face is at the end of a blow, from the picture's centre.
constexpr Vec2 impact{0.36f, -0.68f};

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
constexpr float burstSeconds = 0.3f;

}  // namespace

PowerUpDestroy::PowerUpDestroy(GameCore& core) : PowerUpOverlay(core, "HAMMER", "Tap a block to smash it") {}

void PowerUpDestroy::activatePowerUpScreen() {
    hammerStrike = &kit::icon(*icon, "ui/sparkle", iconSide * 0.7f, impact * iconSide);
    hammerStrike->setActive(false);
    hammer = &kit::icon(*icon, "icons/hammer", iconSide, (grip - anchor::centre) * iconSide);
    hammer->setPivot(grip);
    hammer->setRotation(restAngle);
    strikeIdly();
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
    tween::cancel(*hammer);
    hammer->setRotation(restAngle);
    hammerStrike->setActive(false);

    const Vec2 home = icon->position();
    const auto hit = [this, &block] {
        sounds().playSmashSfx();
        bursts::stars(board, block.position(), kit::palette::gold);
    };
    const auto done = [this, &block, home] {
        smash(block);
        tween::move(*icon, home, returnSeconds);
    };
    tween::moveWorld(*icon, block.worldPosition() - impact * iconSide, flightSeconds)
        .ease(Ease::InQuad)
        .then([=, this] { strike(aimSeconds, hit, done); });
}

void PowerUpDestroy::smash(Block& block) {
    board.takeOff(block);
    block.bringToFront();
    fadeScreenOut();
    tween::scale(block, swellScale, swellSeconds);
    tween::after(*this, swellSeconds, [this, &block] {
        bursts::shards(board, block.position(), UIGlobals::getBlockColor(block.ValueExp));
        block.applyPowerupDestroy();
        tween::after(*this, burstSeconds, [this] { deactivatePowerUpScreen(true); });
    });
}

}  // namespace solvary
