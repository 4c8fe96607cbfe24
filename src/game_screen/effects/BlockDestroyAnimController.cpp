#include "game_screen/effects/BlockDestroyAnimController.h"

#include "board/views/Block.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Random.h"
#include "platform/engine/Painter.h"

namespace solvary {
namespace {

constexpr int frameCount = 20;
constexpr int travelFrames = 12;
constexpr float frameTime = 0.016667f;
constexpr int shardCount = 9;

}  // namespace

void BlockDestroyAnimController::sprite_runAnim(Block& block, std::function<void(Block&)> onCompletion) {
    block.eliminateBlock(frameCount * frameTime / 2);
    sprite_runAnim(block, std::move(onCompletion), {});
}

void BlockDestroyAnimController::sprite_runAnim(Block& anchor, std::function<void(Block&)> onCompletion,
                                                std::vector<Vec2> posArray) {
    finalPosArray = std::move(posArray);
    calculatePara();
    startAnim(anchor, std::move(onCompletion));
}

void BlockDestroyAnimController::calculatePara() {
    index = 0;
    timeToMove = finalPosArray.empty() ? 0 : travelFrames * frameTime / finalPosArray.size();
}

void BlockDestroyAnimController::moveThis() {
    if (index < finalPosArray.size())
        tween::moveWorld(*this, finalPosArray[index++], timeToMove).then([this] { moveThis(); });
}

void BlockDestroyAnimController::startAnim(Block& block, std::function<void(Block&)> onCompAction) {
    setSize(block.size() * 2);
    setWorldPosition(block.worldPosition());
    setRotation(effectsChance().between(0, 360));
    setColor(UIGlobals::getBlockColor(block.ValueExp));
    bringToFront();

    progress = 0;
    const auto show = [this](float t) {
        progress = t;
        invalidate();
    };
    tween::value(*this, 0, 1, (frameCount - 1) * frameTime, show).then([this, &block, done = std::move(onCompAction)] {
        stopMergeAnim();
        if (done) done(block);
    });
}

void BlockDestroyAnimController::draw(Painter& painter) const {
    const float spread = Easing{Ease::OutCubic}(progress);
    const float left = 1 - progress;
    const float opacity = std::min(1.f, 2.5f * left);
    const auto stamp = [&](const Sprite& sprite, float share, Vec2 place, float scale, float degrees, Color tint) {
        painter.stamp(sprite, size() * share, Transform::of(place, {scale, scale}, degrees), tint);
    };

    stamp("ui/glow", 1, {}, 0.6f + 0.6f * spread, 0, lerp(Color::white(), color(), spread).faded(left));
    stamp("ui/circle_ring", 1, {}, 0.35f + 0.65f * spread, 0, color().faded(left * left));
    for (int i = 0; i < shardCount; ++i) {
        const float degrees = 360.f * i / shardCount;
        const float reach = size().x * lerp(0.12f, i % 2 == 0 ? 0.48f : 0.36f, spread);
        stamp("fx/shard", 0.2f, direction(degrees) * reach, 0.45f + 0.55f * left, degrees + 140 * progress,
              color().faded(opacity));
        stamp("ui/sparkle", 0.14f, direction(degrees + 20) * (size().x * 0.7f * spread - reach / 2), 0.4f + 0.6f * left,
              0, Color::white().faded(opacity));
    }
}

}  // namespace solvary
