/*
 * Ties each kind of leaderboard to its reported name and its preference key in one table, so that
 * saving a rank and reporting it use the same key. Kinds that the table lacks are neither saved
 * nor reported.
 */
#include "social/leaderboard/LeaderboardRanks.h"

#include <algorithm>

#include "foundation/records/LeaderBoard.h"
#include "platform/Preferences.h"
#include "shell/ports/Analytics.h"

namespace solvary::leaderboards {
namespace {

constexpr const char* friendsCountKey = "FriendsCount";

struct Kind {
    int type;
    const char* reportedAs;
    const char* valueKey;
};

constexpr Kind kinds[] = {
    {LeaderBoardTypes::GROUP, "leagueTop100", "leagueUserRank"},
    {LeaderBoardTypes::GLOBAL, "globalTop100", "globalUserRank"},
    {LeaderBoardTypes::FRIENDS, "friends", friendsCountKey},
    {LeaderBoardTypes::COUNTRY, "countryTop100", "countryUserRank"},
    {LeaderBoardTypes::RELATIVE_GROUP, "league", "relativeLeagueUserRank"},
    {LeaderBoardTypes::RELATIVE_GLOBAL, "global", "relativeGlobalUserRank"},
    {LeaderBoardTypes::RELATIVE_COUNTRY, "country", "relativeCountryUserRank"},
};

const Kind* findKind(int type) {
    const auto* kind = std::ranges::find(kinds, type, &Kind::type);
    return kind == std::end(kinds) ? nullptr : kind;
}

}  // namespace

void saveUserRank(int rank, int type) {
    const Kind* kind = findKind(type);
    // The friends entry's key holds the number of friends, which a rank must not overwrite.
    if (kind && type != LeaderBoardTypes::FRIENDS) prefs().setInt(kind->valueKey, rank);
}

int getUserRank(const std::string& key) {
    return prefs().getInt(key);
}

int getFriendsCount() {
    return prefs().getInt(friendsCountKey);
}

void logEvents(int type, const std::string& origin) {
    const Kind* kind = findKind(type);
    if (!kind) return;
    // The value sent is the one stored by now, so a rank that this request has yet to fetch is not
    // in it. For friends it is their count.
    Analytics::instance().sendPlayerEvent(
        "LB", {{"dis", kind->reportedAs}, {"val", std::to_string(getUserRank(kind->valueKey))}, {"val2", origin}});
}

}  // namespace solvary::leaderboards
