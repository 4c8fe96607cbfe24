#include "social/leaderboard/LeaderboardQueries.h"

#include <algorithm>
#include <cmath>

#include "foundation/records/Codes.h"
#include "foundation/records/LeaderBoard.h"
#include "social/sync/Cloud.h"

namespace solvary::leaderboards {
namespace {

using enum DocumentQuery::Test;

constexpr int oldestCompetingVersion = 253;
constexpr int listLength = 100;
constexpr double longestLeagueDays = 30;

}  // namespace

DateTime getLeagueStartDt(const UserProfile& player, DateTime today) {
    const auto installed = DateTime::parse(player.installDt);
    if (!installed) return today - TimeSpan::days(1);

    const double daysPlayed = std::abs((today.date() - installed->date()).totalDays());
    return std::max(*installed - TimeSpan::days(std::clamp(daysPlayed, 1.0, longestLeagueDays)), DateTime());
}

DateTime getLeagueEndDt(const UserProfile& player) {
    return DateTime::parse(player.installDt).value_or(DateTime());
}

DocumentQuery CreateFirebaseQuery(int type, const UserProfile& player, DateTime today) {
    DocumentQuery query{
        .collection = Collections::profiles,
        .filters = {{"hideMe", Equal, Status::NO}, {"appVersion", AtLeast, oldestCompetingVersion}},
        .descendingBy = "maxScore",
        .limit = listLength,
    };
    if (type == LeaderBoardTypes::GROUP) {
        const DateTime lastSecond = getLeagueEndDt(player).date() + TimeSpan::days(1) - TimeSpan::seconds(1);
        query.filters.push_back({"installDt", AtLeast, getLeagueStartDt(player, today).date().toString()});
        query.filters.push_back({"installDt", AtMost, lastSecond.toString()});
    } else if (type == LeaderBoardTypes::COUNTRY) {
        query.filters.push_back({"country", Equal, player.country});
    }
    return query;
}

std::optional<DocumentQuery> playersAhead(int type, const UserProfile& player, DateTime today) {
    if (type != LeaderBoardTypes::GROUP && type != LeaderBoardTypes::GLOBAL && type != LeaderBoardTypes::COUNTRY) {
        return std::nullopt;
    }
    DocumentQuery query = CreateFirebaseQuery(type, player, today);
    query.filters.push_back({"maxScore", Greater, player.maxScore});
    return query;
}

}  // namespace solvary::leaderboards
