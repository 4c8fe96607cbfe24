#include "board/powerups/PoweUpArrowMissile.h"

#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/widgets/SpriteAnimController.h"

namespace solvary {
namespace {

constexpr Vec2 launchPlace{0, -900};
constexpr float flightSeconds = 1.2f;
constexpr float missileSide = 130;
/// The picture points up and to the right.
constexpr float pictureHeading = 45;
/// The flame points down in its picture.
constexpr Vec2 flameSize{110, 380};
constexpr int flameFrames = 4;
constexpr int blastFrames = 16;
/// In tiles.
constexpr float blastSide = 1.4f;

}  // namespace

PoweUpArrowMissile::PoweUpArrowMissile(HexBoard& board) : board(board) {
    fillParent();
    setTouch(Touch::Block);
}

void PoweUpArrowMissile::showMissileAnimation(Vec2 pos) {
    const Vec2 target = board.worldTransform().apply(pos);
    Node& missile = addAt(launchPlace, {});
    missile.setRotation(angleOf(target - missile.worldPosition()));

    // The tail shrinks towards the missile's back.
    Node& tail = missile.addAt({missileSide * -0.2f, 0}, {});
    auto& flame = tail.addAt<SpriteAnimController>({flameSize.y * -0.5f, 0}, flameSize,
                                                   SpriteAnimController::numberedFrames("fx/flame", flameFrames));
    flame.setRotation(-90);
    flame.setColor(kit::palette::orange);
    flame.startUpDelay = flame.repeatDelay = 0;
    flame.startAnim();
    kit::icon(missile, "icons/missile", missileSide).setRotation(-pictureHeading);

    tween::scale(tail, {0.5f, 1}, flightSeconds);
    tween::moveWorld(missile, target, flightSeconds).then([this, &missile, pos] {
        missile.destroy();
        blast(pos);
    });
}

void PoweUpArrowMissile::blast(Vec2 pos) {
    auto& bomb = board.effectsAboveBlocks().add<SpriteAnimController>(
        SpriteAnimController::numberedFrames("fx/blast", blastFrames));
    const float side = blastSide * board.distanceBwBlocks;
    bomb.setSize({side, side});
    bomb.setPosition(pos);
    bomb.once(0).startAnim([&bomb] { bomb.destroy(); });
}

}  // namespace solvary
