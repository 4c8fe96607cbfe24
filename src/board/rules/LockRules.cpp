/*
 * Settles which tiles are locked, and at what price, as the highest exponent climbs. chooseLocks
 * first tests whether locks are on offer and due, then either keeps the present batch or draws a
 * new one from the free tiles through newLock. The two exponents in the state carry the pacing
 * from one call to the next.
 */
#include "board/rules/LockRules.h"

#include <algorithm>
#include <optional>

#include "board/rules/Randomize.h"

namespace solvary {
namespace {

constexpr int lowestExpWithLocks = 15;

LockTile newLock(int tile, const LockSettings& settings, Random& random) {
    // The upper bound of range is exclusive, so Either is an even draw between 0 and 1.
    const bool forDiamonds =
        settings.kinds == LockKinds::DiamondsOnly || (settings.kinds == LockKinds::Either && random.range(0, 2) == 1);
    if (forDiamonds) return {LockTileType::currency, settings.lockTileCost, tile};
    return {LockTileType::rv, 0, tile};
}

}  // namespace

bool chooseLocks(LockState& state, const LockSettings& settings, int exp, std::vector<int> freeTiles, Random& random) {
    auto& locks = state.locks;
    const bool offered = settings.isLockTileActive && exp >= lowestExpWithLocks;
    // With a frequency of 3 and the last unlock at 13, 16 is not yet due and 17 is.
    const bool due = exp - state.expOnLastUnlock > settings.lockTileFrequency;
    if (offered) state.expOnLastUnlock = std::min(state.expOnLastUnlock, exp);
    if (!offered || !due) {
        locks.clear();
        return false;
    }

    // A single lock that the player has ignored for long enough gets a companion.
    std::optional<LockTile> carried;
    if (locks.size() == 1 && exp - state.expOnFirstLock > settings.lockTileFrequency) {
        carried = locks.front();
        // The kept lock's tile can still be in the free list, and must not be drawn for its
        // companion as well.
        std::erase(freeTiles, carried->tileIndex);
        locks.clear();
    }
    if (std::ssize(locks) >= settings.maxNoOfLockedTileOnBoard) {
        locks.resize(settings.maxNoOfLockedTileOnBoard);
        return false;
    }
    if (!locks.empty() || std::ssize(freeTiles) <= settings.minFreeTilesOnBoard) return false;

    const int wanted = carried ? 1 : settings.maxNoOfLockedTileOnBoard;
    while (std::ssize(locks) < wanted && !freeTiles.empty()) {
        locks.push_back(newLock(takeRandom(freeTiles, random), settings, random));
    }
    if (carried) locks.push_back(*carried);
    state.expOnFirstLock = exp;
    return true;
}

}  // namespace solvary
