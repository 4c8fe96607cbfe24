#pragma once

#include <string>

/// The ranks that the player last saw, and the report that carries them.
namespace solvary::leaderboards {

void saveUserRank(int rank, int type);
int getUserRank(const std::string& key);

int getFriendsCount();

/// Reports that a leaderboard was asked for; `origin` is "home" or "GP".
void logEvents(int type, const std::string& origin);

}  // namespace solvary::leaderboards
