#pragma once

#include <optional>

#include "board/rules/BoardShape.h"
#include "foundation/records/LockTile.h"
#include "platform/engine/Node.h"

namespace solvary {

class Image;

/// One place on the board: its face, the border that marks a target, and its lock.
class BoardTile : public Node {
public:
    BoardTile(int id, Cell cell, float blockSize);

    const int id;
    const Cell cell;

    void ShowHideBorder(bool isShown, Color color);
    bool showsBorder() const;

    /// A locked tile takes no block. It stays locked until its badge has shrunk away.
    bool isLocked() const { return tileLockObj.has_value(); }
    /// The lock that still waits to be paid for, or null.
    const LockTile* unpaidLock() const { return tileLockObj && !unlocking ? &*tileLockObj : nullptr; }
    void updateLockedUI(const LockTile& tileLock);
    void removeLock();

private:
    void buildBadge(const LockTile& tileLock);
    void disableLockUI();

    Image* targetFill;
    Image* boarderImg;
    Image* dotedBoarderImg;
    Ref<Node> badge;
    std::optional<LockTile> tileLockObj;
    bool unlocking = false;
};

}  // namespace solvary
