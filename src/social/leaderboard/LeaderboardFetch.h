#pragma once

#include <optional>

#include "foundation/records/LeaderBoard.h"
#include "social/Callbacks.h"

/// Reads the leaderboards from the cloud. Without a cloud database the answer is a failure, and comes at once.
namespace solvary::leaderboards {

/// The rows, best first. A list without rows is a success. Whatever the documents held, each row's score is a
/// number and its picture address is a web address or empty; its avatar may still be out of range.
void FetchLBDataFromFirebase(int type, CallBackDelegate<std::vector<LeaderBoard>> onRows);

/// The player's own row. Its rank is one more than the number of players ahead, so equal scores share a rank.
void FetchOwnRank(int type, CallBackDelegate<std::optional<LeaderBoard>> onRow);

}  // namespace solvary::leaderboards
