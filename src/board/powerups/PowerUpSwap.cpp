/*
 * Lets the player pick a block and then a second block or a free tile, and trades their places.
 * The first tap only stores source and holds the board; the second starts exchange, which changes
 * the board at once and lets the views travel after it. When travel and bounce are over, the moved
 * blocks are reported so that merges can be looked for around them.
 */
#include "board/powerups/PowerUpSwap.h"

#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/widgets/BlockFace.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float travelFrames = 40;
constexpr float iconRestFrames = 30;
constexpr float bounceFrames = 16;

Tween& travel(Node& node, Vec2 position) {
    return tween::move(node, position, travelFrames).inFrames().ease(Ease::OutQuart);
}

}  // namespace

PowerUpSwap::PowerUpSwap(GameCore& core)
    : PowerUpOverlay(core, "SWAP", "Tap a block, then another block or a free tile") {}

void PowerUpSwap::activatePowerUpScreen() {
    const auto iconBlock = [this](Vec2 place, int exp) -> Node& {
        // Places are shares of the icon's side: -0.26 of 190 is 49.4 to the left, and each face is
        // 117.8 wide.
        auto& face = icon->addAt<BlockFace>(place * iconSide, Vec2{iconSide, iconSide} * 0.62f);
        face.showFace(exp);
        return face;
    };
    Node& iconBlock1 = iconBlock({-0.26f, 0.15f}, 1);
    Node& iconBlock2 = iconBlock({0.26f, -0.15f}, 2);
    tradeIconPlaces(iconBlock1, iconBlock2);
    // The markers live in the board's own layer, not in the overlay, so onDeactivate has to remove
    // them.
    marqueeAnimators = &board.effectsAboveBlocks().add();
}

void PowerUpSwap::tradeIconPlaces(Node& iconBlock1, Node& iconBlock2) {
    iconBlock1.bringToFront();
    // Both targets are read before either block moves, as the delay of 30 frames holds them still.
    // The second tween's end starts the next trade with the roles reversed, so the other block
    // passes in front.
    travel(iconBlock1, iconBlock2.position()).delay(iconRestFrames);
    travel(iconBlock2, iconBlock1.position()).delay(iconRestFrames).then([&] {
        tradeIconPlaces(iconBlock2, iconBlock1);
    });
}

void PowerUpSwap::onDeactivate() {
    marqueeAnimators->destroy();
}

void PowerUpSwap::onBlockClick(Block& block) {
    // The block was found through its tile in onTileTap, so it does have one to dereference.
    BoardTile& tile = *board.tileOf(block);
    mark(tile);
    bounce(block);
    if (!source) {
        holdBoard();
        source = &tile;
        return;
    }
    beginWork();
    afterBounce([this, &tile] { exchange(tile); });
}

void PowerUpSwap::onTileClick(BoardTile& freeTile) {
    // A free tile means something only as a destination, so it is ignored until a block is chosen.
    if (!source) return;
    mark(freeTile);
    beginWork();
    exchange(freeTile);
}

void PowerUpSwap::mark(const BoardTile& tile) {
    kit::pulse(kit::icon(*marqueeAnimators, "board/border", board.blockSize * 1.1f, tile.position()), 1.06f, 0.35f);
}

void PowerUpSwap::bounce(Block& block) {
    // A quarter is 4 frames: shrink in 0 to 4, grow in 4 to 12, settle at full size in 12 to 16.
    constexpr float quarter = bounceFrames / 4;
    tween::scale(block, 0.9f, quarter).inFrames();
    tween::scale(block, 1.1f, 2 * quarter).inFrames().delay(quarter);
    tween::scale(block, 1, quarter).inFrames().delay(3 * quarter);
}

void PowerUpSwap::afterBounce(Action next) {
    tween::after(*this, bounceFrames, std::move(next)).inFrames();
}

void PowerUpSwap::exchange(BoardTile& target) {
    // The blocks are collected before the board changes, and a free target drops out as null. One
    // block left is a plain move and counts as used; two with exponents 3 and 5 count as used, two
    // with 3 and 3 do not.
    std::vector<Block*> moved{board.blockOn(*source), board.blockOn(target)};
    std::erase(moved, nullptr);
    const bool isExchange = moved.size() == 2;
    // Exchanging equals changes nothing, so it costs nothing.
    const bool isPowerUpUsed = !isExchange || moved[0]->ValueExp != moved[1]->ValueExp;

    board.exchange(*source, target);
    sounds().playSmashSfx();
    for (Block* block : moved) {
        // tileOf already gives the new tile here, since the board was changed above.
        travel(*block, board.tileOf(*block)->position());
        if (isExchange) tween::rotate(*block, -360, travelFrames).inFrames().ease(Ease::OutQuart);
    }
    tween::after(*this, travelFrames, [this, moved, isPowerUpUsed] {
        for (Block* block : moved) {
            // The turn ended at -360, which looks the same as 0; resetting it lets a later turn
            // start from zero.
            block->setRotation(0);
            bounce(*block);
        }
        afterBounce([this, moved, isPowerUpUsed] {
            deactivatePowerUpScreen(isPowerUpUsed, moved);
            fadeScreenOut();
        });
    }).inFrames();
}

}  // namespace solvary
