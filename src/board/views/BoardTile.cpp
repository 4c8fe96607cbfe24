/*
 * Draws one tile of the board and tracks the lock on it. The constructor adds the face, the tinted
 * fill and the two borders, and hides all but the face until a target is marked. A lock is in
 * place from updateLockedUI until disableLockUI; between them removeLock plays the badge away, and
 * during that time the tile is still locked but has nothing left to pay.
 */
#include "board/views/BoardTile.h"

#include <fmt/format.h>

#include "foundation/kit/Kit.h"
#include "foundation/kit/ThemeManager.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float targetTint = 0.32f;
constexpr float unlockSeconds = 0.3f;

}  // namespace

BoardTile::BoardTile(int id, Cell cell, float blockSize) : id(id), cell(cell) {
    setName(fmt::format("Tile_[{},{}]", cell.row, cell.col));
    setSize({blockSize, blockSize});
    kit::icon(*this, ThemeManager::getTileBGSprite(), blockSize);
    targetFill = &kit::icon(*this, ThemeManager::defaultBlockSprite(), blockSize);
    boarderImg = &kit::icon(*this, "board/border", blockSize);
    dotedBoarderImg = &kit::icon(*this, "board/border_dotted", blockSize);
    ShowHideBorder(false, Color::clear());
}

void BoardTile::ShowHideBorder(bool isShown, Color color) {
    for (Image* part : {targetFill, boarderImg, dotedBoarderImg}) part->setActive(isShown);
    targetFill->setColor(color.faded(targetTint));
    boarderImg->setColor(color);
}

bool BoardTile::showsBorder() const {
    return boarderImg->isActive();
}

void BoardTile::updateLockedUI(const LockTile& tileLock) {
    // Clears an earlier badge and the unlocking flag, so that the new lock counts as unpaid.
    disableLockUI();
    tileLockObj = tileLock;
    buildBadge(tileLock);
}

void BoardTile::buildBadge(const LockTile& tileLock) {
    // The parts of the badge are shares of the tile's side: at 168 the lock icon measures about 77
    // and sits 27 above the middle, with the price 34 below the middle.
    const float side = size().y;
    badge = add();
    kit::icon(*badge, ThemeManager::defaultBlockSprite(), side).setColor(kit::palette::card.faded(0.6f));
    kit::icon(*badge, "icons/lock", side * 0.46f, {0, side * 0.16f});
    const float priceY = side * -0.2f;
    if (tileLock.type == LockTileType::currency) {
        kit::icon(*badge, "icons/diamond", side * 0.24f, {side * -0.17f, priceY});
        kit::label(*badge, std::to_string(tileLock.cost), kit::type::heading.sized(side * 0.25f),
                   {side * 0.13f, priceY}, Vec2{0.34f, 0.3f} * side);
    } else {
        kit::icon(*badge, "icons/video_badge", side * 0.36f, {0, priceY});
    }
}

void BoardTile::removeLock() {
    // A second call during the shrinking stops here, since unpaidLock gives null once unlocking is
    // set.
    if (!unpaidLock()) return;
    unlocking = true;
    sounds().playTileUnlockedSfx();
    tween::scale(*badge, 0, unlockSeconds).then([this] { disableLockUI(); });
}

void BoardTile::disableLockUI() {
    if (badge) badge->destroy();
    tileLockObj.reset();
    unlocking = false;
}

}  // namespace solvary
