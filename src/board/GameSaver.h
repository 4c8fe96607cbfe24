#pragma once

#include <exception>
#include <string>

#include "foundation/records/SavedGame.h"
#include "platform/services/EventValues.h"

namespace solvary {

class GameCore;

/// Writes the game in progress into the profile, and rebuilds it from there. Neither ever throws.
class GameSaver {
public:
    explicit GameSaver(GameCore& core) : core(core) {}

    void saveGame(bool saveOnServer, bool forceSave);
    /// Puts the game into the profile without storing it. The score is kept there and anybody may store the profile,
    /// so an older board beside it would let the same merges be scored again.
    void keepUpWithScore();
    /// True when a game is on the board afterwards.
    bool loadGame();

private:
    SavedGame record() const;
    void saveQuests();
    void restore(const SavedGame& game);
    void restoreLocksAndWindow();
    /// Gives the player of an unreadable game what can be given back: a new game at the block they had reached.
    bool recover(const std::exception& failure, int reachedExp);
    std::string boardSize() const;
    void reportLoad(const char* event, EventParameters parameters) const;

    GameCore& core;
};

}  // namespace solvary
