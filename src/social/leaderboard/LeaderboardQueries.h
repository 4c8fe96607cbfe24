#pragma once

#include <optional>

#include "foundation/records/UserProfile.h"
#include "platform/DateTime.h"
#include "platform/services/DocumentBackend.h"

/// Which profiles compete on which leaderboard. `type` is one of `LeaderBoardTypes`.
namespace solvary::leaderboards {

/// A league holds those who installed in the days up to the player's own install day: one more for every day
/// since, up to 30. Without a readable install date it ends before it starts.
DateTime getLeagueStartDt(const UserProfile& player, DateTime today);
DateTime getLeagueEndDt(const UserProfile& player);

/// The top 100. Every kind but the league and the country is the global list.
DocumentQuery CreateFirebaseQuery(int type, const UserProfile& player, DateTime today);

/// Everybody whose best score is above the player's; nothing for kinds that have no own rank.
std::optional<DocumentQuery> playersAhead(int type, const UserProfile& player, DateTime today);

}  // namespace solvary::leaderboards
