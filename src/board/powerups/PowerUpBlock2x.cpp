/*
 * Raises a tapped block by one step and hands it on when the overlay closes. A tap on the highest
 * block only shows a notice. Any other tap starts the work: sparks cover the block while it is
 * scaled to nothing, then `reveal` gives it the new value, lets it swell and settle, and closes
 * the overlay.
 */
#include "board/powerups/PowerUpBlock2x.h"

#include "board/rules/MergeRules.h"
#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "platform/Preferences.h"
#include "shell/SoundController.h"
#include "shell/dialogs/Notification2.h"

namespace solvary {
namespace {

constexpr float refusalSeconds = 1.4f;
constexpr int particleFrames = 15;
constexpr float particleDelay = 0.05f;
/// Against the block's side.
constexpr float particleScale = 2.86f;
constexpr float swellSeconds = 0.2f;
constexpr float settleSeconds = 0.15f;
constexpr float swellScale = 1.5f;

}  // namespace

PowerUpBlock2x::PowerUpBlock2x(GameCore& core) : PowerUpOverlay(core, "DOUBLE", "Tap a block to raise it by one") {}

void PowerUpBlock2x::activatePowerUpScreen() {
    kit::icon(*icon, "icons/x2", iconSide);
    notification = &add<Notification2>();
    prefs().setInt("2xDemoVideo", Status::YES);
}

void PowerUpBlock2x::onBlockClick(Block& block) {
    // Refused before `beginWork`, so nothing has started and nothing needs undoing.
    if (block.ValueExp == globals().userProfile.exp) {
        return notification->show("Can't double the highest block!", refusalSeconds);
    }
    beginWork();
    sounds().playBlock2xSfx();
    auto& particles = board.effectsAboveBlocks().add<SpriteAnimController>(
        SpriteAnimController::numberedFrames("fx/sparks", particleFrames));
    particles.setSize(block.size() * particleScale);
    particles.setPosition(block.position());
    particles.setColor(block.faceColor());
    particles.once(particleDelay).startAnim([&particles, &block, done = guarded([this](Block& raised) {
                                                                     reveal(raised);
                                                                 })] {
        particles.destroy();
        done(block);
    });
    // Lasts as long as the 15 frames do, and ends on the colour of the value that `reveal` will
    // set.
    tween::color(particles, UIGlobals::getBlockColor(doubledExponent(block.ValueExp)),
                 particleFrames * particles.frameTime);
    // A tween still running on the block could write its scale again and bring it back under the
    // sparks.
    tween::cancel(block);
    block.setScale(0);
    block.bringToFront();
}

void PowerUpBlock2x::reveal(Block& block) {
    // Set while the scale is still zero, so the old value is not seen to change.
    block.SetValue(doubledExponent(block.ValueExp), false);
    block.setScale(1);
    tween::scale(block, swellScale, swellSeconds);
    tween::after(*this, swellSeconds, [this, &block] {
        fadeScreenOut();
        tween::scale(block, 1, settleSeconds);
    });
    // Counted from the start of the reveal: 0.2 + 0.15 = 0.35 s, when the block is back at its
    // normal size.
    tween::after(*this, swellSeconds + settleSeconds, [this, &block] { deactivatePowerUpScreen(true, {&block}); });
}

}  // namespace solvary
