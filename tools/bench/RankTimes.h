#pragma once

#include <string>

namespace solvary {

/// In milliseconds: the median of several runs, on the slowest of the three leaderboards.
struct RankTimes {
    double top100 = 0;
    double ownRank = 0;
};

/// Fills a new embedded store at `path` with that many profiles, and times the leaderboards' own queries for the
/// hardest player to rank: the last of the largest country and of a full league. The game runs them on a worker.
RankTimes measureRanks(const std::string& path, int profileCount);

}  // namespace solvary
