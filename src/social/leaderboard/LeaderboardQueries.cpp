/*
 * Builds the cloud queries that decide who competes with whom. The list query starts from filters
 * common to all kinds and narrows them by install date for the league or by country. The count of
 * players ahead reuses that query with one more filter, so list and rank are drawn from the same
 * competitors.
 */
#include "social/leaderboard/LeaderboardQueries.h"

#include <algorithm>
#include <cmath>

#include "foundation/records/Codes.h"
#include "foundation/records/LeaderBoard.h"
#include "platform/Log.h"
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
    if (!installed) {
        log::debug("getLeagueStartDt: the install date \"{}\" is no date", player.installDt);
        return today - TimeSpan::days(1);
    }

    // The absolute value keeps the length positive when the clock stands before the install day.
    // Installed on the 10th and opened on the 15th gives 5 days and a start on the 5th; the
    // install day itself counts as 1 day, and day 45 as 30.
    const double daysPlayed = std::abs((today.date() - installed->date()).totalDays());
    const TimeSpan league = TimeSpan::days(std::clamp(daysPlayed, 1.0, longestLeagueDays));
    // Checked before subtracting, since the start would otherwise fall below the earliest date
    // there is.
    if (*installed - DateTime() < league) {
        log::debug("getLeagueStartDt: the league would begin before the calendar does");
        return today - TimeSpan::days(1);
    }
    return *installed - league;
}

DateTime getLeagueEndDt(const UserProfile& player) {
    const auto installed = DateTime::parse(player.installDt);
    if (!installed) log::debug("getLeagueEndDt: the install date \"{}\" is no date", player.installDt);
    // The earliest date lies before the fallback start of yesterday, so the league's two bounds
    // match nobody.
    return installed.value_or(DateTime());
}

DocumentQuery CreateFirebaseQuery(int type, const UserProfile& player, DateTime today) {
    DocumentQuery query{
        .collection = Collections::profiles,
        .filters = {{"hideMe", Equal, Status::NO}, {"appVersion", AtLeast, oldestCompetingVersion}},
        .descendingBy = "maxScore",
        .limit = listLength,
    };
    if (type == LeaderBoardTypes::GROUP) {
        // The end is 23:59:59 on the install day, so those who installed later that same day than
        // the player still belong to the league.
        const DateTime lastSecond = getLeagueEndDt(player).date() + TimeSpan::days(1) - TimeSpan::seconds(1);
        query.filters.push_back({"installDt", AtLeast, getLeagueStartDt(player, today).date().toString()});
        query.filters.push_back({"installDt", AtMost, lastSecond.toString()});
    } else if (type == LeaderBoardTypes::COUNTRY) {
        query.filters.push_back({"country", Equal, player.country});
    }
    return query;
}

std::optional<DocumentQuery> playersAhead(int type, const UserProfile& player, DateTime today) {
    // CreateFirebaseQuery treats unknown kinds as global, so without this check they would get a
    // global rank.
    if (type != LeaderBoardTypes::GROUP && type != LeaderBoardTypes::GLOBAL && type != LeaderBoardTypes::COUNTRY) {
        return std::nullopt;
    }
    DocumentQuery query = CreateFirebaseQuery(type, player, today);
    // Strictly greater leaves out the player and everybody with an equal score.
    query.filters.push_back({"maxScore", Greater, player.maxScore});
    return query;
}

}  // namespace solvary::leaderboards
