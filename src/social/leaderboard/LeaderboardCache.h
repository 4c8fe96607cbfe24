#pragma once

#include <optional>

#include "foundation/records/LeaderBoard.h"

/// The lists and own rows last fetched, kept in the preferences to spare the cloud a query at every visit.
namespace solvary::leaderboards {

std::string listKey(int type);
std::string ownRowKey(int type);

/// An entry that is already there stays as it is.
void saveLB(const std::vector<LeaderBoard>& list, const std::string& key);
/// Nothing when the entry is missing or unreadable.
std::optional<std::vector<LeaderBoard>> getSavedLB(const std::string& key);
std::optional<LeaderBoard> getSavedOwnRow(int type);
void clearSaveData();

/// Whether the player's best score is still the one with which the cache was written.
bool isCachedForBestScore();
/// Whether the cache stands in for the cloud: same best score, online, and less than three days old.
bool isOfflineLBApplied();

}  // namespace solvary::leaderboards
