#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/DocumentBackend.h"

namespace solvary {

/// In milliseconds: the median of several runs, on the slowest of the three leaderboards.
struct RankTimes {
    double top100 = 0;
    double ownRank = 0;
    /// On each leaderboard: how many are ahead of the player.
    std::vector<std::int64_t> ranks;
};

/// Fills a new embedded store at `path` with that many profiles.
void addProfiles(const std::string& path, int profileCount);
/// Fills the hosted backend's database with the same profiles, in bulk through psql, which must reach it.
void addProfilesToDatabase(int profileCount);

/// Times the leaderboards' own queries for the hardest player to rank: the last of the largest country and of a
/// full league. The game runs them on a worker.
RankTimes timeRanks(DocumentBackend& store);

}  // namespace solvary
