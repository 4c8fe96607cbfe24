/*
 * Flies missiles over the board on a node that fills its parent and blocks touches. Every index
 * has its own missile and bomb, built on first use and reused after that. A launch starts the
 * flight and a bomb timer of equal length, so the blast begins on arrival. The launch marked as
 * last cleans up for all of them, so it must be the last to arrive.
 */
#include "board/powerups/PoweUpArrowMissile.h"

#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/widgets/SpriteAnimController.h"

namespace solvary {
namespace {

/// Below the board.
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

// Fills the list up to the index: a first call with 2 builds 0, 1 and 2. The reference holds only
// until the list grows again, so the tweens keep nodes and not the record.
PoweUpArrowMissile::Tail& PoweUpArrowMissile::tailAt(int index) {
    while (std::ssize(tailControllerList) <= index) {
        Node& missile = add();
        // The flame shrinks towards the missile's back.
        Node& flame = missile.addAt({missileSide * -0.2f, 0}, {});
        // At full scale the flame's middle lies 26 + 190 = 216 behind the missile's. Scaling its
        // parent to 0.5 brings that to 26 + 95 = 121, so the end at the missile stays put.
        auto& animation = flame.addAt<SpriteAnimController>(
            {flameSize.y * -0.5f, 0}, flameSize, SpriteAnimController::numberedFrames("fx/flame", flameFrames));
        animation.setRotation(-90);
        animation.setColor(kit::palette::orange);
        animation.startUpDelay = animation.repeatDelay = 0;
        // Turned back by its own heading, the picture points along the x axis, so the missile's
        // rotation is simply the angle of its flight.
        kit::icon(missile, "icons/missile", missileSide).setRotation(-pictureHeading);
        tailControllerList.push_back({&missile, &flame, &animation});
    }
    return tailControllerList[index];
}

SpriteAnimController& PoweUpArrowMissile::bombAt(int index) {
    while (std::ssize(bombControllerList) <= index) {
        auto& bomb = add<SpriteAnimController>(SpriteAnimController::numberedFrames("fx/blast", blastFrames));
        bomb.once(0);
        bombControllerList.push_back(&bomb);
    }
    return *bombControllerList[index];
}

void PoweUpArrowMissile::showMissileAnimation(int index, Vec2 pos, bool isLast) {
    setActive(true);
    setPosition({});
    // Missiles and bombs are not children of the board, so its coordinates are turned into world
    // ones.
    const Vec2 target = board.worldTransform().apply(pos);

    Tail& tail = tailAt(index);
    tail.missile->setPosition(launchPlace);
    // Needs the launch position set first, as the angle is measured from there.
    tail.missile->setRotation(angleOf(target - tail.missile->worldPosition()));
    tail.missile->setActive(true);
    tail.flame->setScale(1);
    tail.animation->startAnim();
    tween::scale(*tail.flame, {0.5f, 1}, flightSeconds);
    tween::moveWorld(*tail.missile, target, flightSeconds).then([this, isLast] {
        if (!isLast) return;
        for (const Tail& each : tailControllerList) {
            each.animation->stopAnim();
            each.missile->setActive(false);
        }
    });

    SpriteAnimController& bomb = bombAt(index);
    // The board's scale has to be applied by hand: a tile distance of 100 at scale 0.8 gives 1.4 *
    // 100 * 0.8 = 112.
    const float side = blastSide * board.distanceBwBlocks * board.scale().x;
    bomb.setSize({side, side});
    bomb.setWorldPosition(target);
    // Keeps the bomb unseen at its target until the missile arrives.
    bomb.setScale(0);
    tween::after(bomb, flightSeconds, [this, &bomb, isLast] {
        bomb.setScale(1);
        bomb.startAnim([this, isLast] {
            if (isLast) destroy();
        });
    });
}

}  // namespace solvary
