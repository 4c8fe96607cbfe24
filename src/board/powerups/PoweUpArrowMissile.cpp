#include "board/powerups/PoweUpArrowMissile.h"

#include "board/powerups/Bursts.h"
#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr Vec2 launchPlace{0, -900};
constexpr float flightSeconds = 1.2f;
constexpr float missileSide = 130;
/// The picture points up and to the right.
constexpr float pictureHeading = 45;
constexpr Vec2 tailSize{420, 70};
constexpr float blastReach = 0.7f;

}  // namespace

PoweUpArrowMissile::PoweUpArrowMissile(HexBoard& board) : board(board) {
    fillParent();
    setTouch(Touch::Block);
}

void PoweUpArrowMissile::showMissileAnimation(Vec2 pos) {
    const Vec2 target = board.worldTransform().apply(pos);
    Node& missile = addAt(launchPlace, {});
    missile.setRotation(angleOf(target - missile.worldPosition()));

    Image& tail = kit::image(missile, "ui/glow", {missileSide * -0.2f, 0}, tailSize);
    tail.setColor(kit::palette::orange);
    tail.setPivot({0.85f, 0.5f});
    kit::icon(missile, "icons/missile", missileSide).setRotation(-pictureHeading);

    tween::scale(tail, {0.5f, 1}, flightSeconds);
    tween::moveWorld(missile, target, flightSeconds).then([this, &missile, pos] {
        missile.destroy();
        bursts::explosion(board, pos, blastReach);
    });
}

}  // namespace solvary
