/*
 * Runs the bomb as a chain of timed steps: the icon flies to the tapped block's tile, marks and
 * ripples show the reach during the fuse, then the bomb is released. The release does not rely on
 * the tap but looks for the block nearest to the icon, and closes without a blast if none is
 * close. Otherwise smoke starts, the blocks in reach are destroyed a moment later, and the overlay
 * closes when the smoke ends.
 */
#include "board/powerups/PowerUpBomb.h"

#include <array>

#include "board/views/HexBoard.h"
#include "foundation/kit/Kit.h"
#include "foundation/records/Codes.h"
#include "foundation/widgets/RippleEffectController.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "platform/Preferences.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float flightSeconds = 0.35f;
constexpr float fuseSeconds = 1;
constexpr float blastDelay = 0.264f;
/// The smoke's frames end after about 0.55 s, when the overlay closes; the blast empties the cells before that.
constexpr float smokeDelay = 0.05f;
constexpr int smokeFrames = 16;
constexpr int rippleCount = 2;
constexpr float rippleGap = 0.5f;
/// In tiles, from the middle of the target.
constexpr float reach = 1.5f;
/// In world units: the search for the block under the bomb starts this far out, and a block counts as hit this
/// close to it.
constexpr float searchFrom = 3;
constexpr float maxDist = 0.8f;

/// The target first, then its neighbours in the order that they are hit.
std::vector<int> tilesInReach(const HexBoard& board, const BoardTile& target) {
    // Neighbours in a row are two columns apart, those in the next rows one column to either side.
    // A target at row 2, column 4 reaches columns 6 and 2 in its row, and 5 and 3 in rows 3 and 1.
    constexpr std::array<Cell, 7> blast{{{0, 0}, {0, 2}, {0, -2}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    std::vector<int> ids;
    for (const Cell offset : blast) {
        const Cell cell{target.cell.row + offset.row, target.cell.col + offset.col};
        // Cells off the board are left out, so a target at the edge has fewer than seven tiles.
        if (const auto id = board.shape.tileAt(cell)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

PowerUpBomb::PowerUpBomb(GameCore& core)
    : PowerUpOverlay(core, "BOMB", "Tap a block to blow it up with its neighbours") {}

void PowerUpBomb::activatePowerUpScreen() {
    kit::icon(*icon, "icons/bomb", iconSide);
    prefs().setInt("BombDemoVideo", Status::YES);
}

void PowerUpBomb::onBlockClick(Block& block) {
    beginWork();
    // The tapped block must stand on a tile, as the result is dereferenced unchecked.
    BoardTile& target = *board.tileOf(block);
    tween::moveWorld(*icon, target.worldPosition(), flightSeconds).then([this, &target] { arm(target); });
}

void PowerUpBomb::arm(BoardTile& target) {
    // One parent for marks and ripples, so that `release` removes them all with a single call.
    bombEffectiveArea = &board.effectsAboveBlocks().add();
    for (const int id : tilesInReach(board, target)) {
        kit::icon(*bombEffectiveArea, "board/border", board.blockSize, board.tile(id).position())
            .setColor(kit::palette::orange);
    }
    for (int i = 0; i < rippleCount; ++i) {
        auto& ripple = bombEffectiveArea->add<RippleEffectController>(3 * reach * board.distanceBwBlocks);
        ripple.setPosition(target.position());
        // The second ripple starts 0.5 s after the first, halfway through the fuse.
        ripple.startAnim(rippleGap * i);
    }
    tween::after(*this, fuseSeconds, [this] { release(); });
}

BoardTile* PowerUpBomb::nearestBlockTile() const {
    BoardTile* nearest = nullptr;
    float lastD = searchFrom;
    for (BoardTile* tile : board.boardTilesList()) {
        const Block* block = board.blockOn(*tile);
        if (!block) continue;
        const float newDist = distance(block->worldPosition(), icon->worldPosition()) / worldUnit;
        // Strictly nearer, so the first of two equal distances wins: 2.1, 0.3, 0.3 picks the
        // second tile. With no block within 3 units the distance stays 3, above the limit, and the
        // result is null.
        if (newDist < lastD) lastD = newDist, nearest = tile;
    }
    return lastD <= maxDist ? nearest : nullptr;
}

void PowerUpBomb::release() {
    // Done before the search, so the marks vanish whether or not a block is found.
    bombEffectiveArea->destroy();
    BoardTile* found = nearestBlockTile();
    if (!found) return deactivatePowerUpScreen(false);
    const BoardTile& target = *found;

    icon->setActive(false);
    sounds().playBombSfx();
    auto& smoke = board.effectsAboveBlocks().add<SpriteAnimController>(
        SpriteAnimController::numberedFrames("fx/blast", smokeFrames));
    // The reach counts from the middle, so the smoke spans twice that: three tiles.
    const float side = 2 * reach * board.distanceBwBlocks;
    smoke.setSize({side, side});
    smoke.setPosition(target.position());
    smoke.once(smokeDelay).startAnim([&smoke, close = guarded([this] { deactivatePowerUpScreen(true); })] {
        smoke.destroy();
        close();
    });
    tween::after(*this, blastDelay, [this, found] { explode(*found); });
}

void PowerUpBomb::explode(const BoardTile& target) {
    // Looks at the tiles anew at the moment of the blast and skips the empty ones.
    for (const int id : tilesInReach(board, target)) {
        Block* block = board.blockOn(board.tile(id));
        if (!block) continue;
        // Off the board first, so its tile no longer holds the block while the destruction plays.
        board.takeOff(*block);
        block->bringToFront();
        block->applyPowerupDestroy();
    }
}

}  // namespace solvary
