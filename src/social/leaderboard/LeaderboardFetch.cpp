/*
 * Turns cloud profiles into leaderboard rows, and a count of better players into the player's own
 * rank. Both fetches take their filters from LeaderboardQueries for the current profile and time,
 * and both report through a callback with a status. Failures reach the callback too, so a caller
 * that waits for an answer can stop waiting.
 */
#include "social/leaderboard/LeaderboardFetch.h"

#include <algorithm>
#include <limits>

#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "social/leaderboard/LeaderboardQueries.h"
#include "social/sync/Cloud.h"
#include "social/sync/ProfileDocument.h"

namespace solvary::leaderboards {
namespace {

/// What rowOf reads of a profile; the whole profile, with its saved game, is many times larger.
const std::vector<std::string> rowFields = {"userId",  "firstName", "facebookId", "maxScore",
                                            "country", "avatar",    "userImgUrl"};

// Leaves the rank at its default; FetchOwnRank fills it in. A field newly read here must also go
// into rowFields, because the list query asks for those alone.
LeaderBoard rowOf(const UserProfile& profile, int type) {
    return {.userId = profile.userId,
            .firstName = profile.firstName,
            .facebookId = profile.facebookId,
            .score = profile.maxScore,
            .country = profile.country,
            .avatar = profile.avatar,
            .type = type,
            .userImgUrl = profile.userImgUrl};
}

}  // namespace

void FetchLBDataFromFirebase(int type, CallBackDelegate<std::vector<LeaderBoard>> onRows) {
    DocumentStore* cloud = cloudDatabase();
    if (!cloud) {
        log::debug("FetchLBDataFromFirebase: the query is missing");
        return onRows(Constants::Failure, {});
    }

    DocumentQuery query = CreateFirebaseQuery(type, globals().userProfile, now());
    query.keys = rowFields;
    cloud->query(query, [=](const DocumentStore::Found& found) {
        // A failed read is logged and then takes the same way out as a good one; statusOf tells
        // the caller which it was.
        if (!found.ok()) log::debug("FetchLBDataFromFirebase: the read failed: {}", found.error);
        std::vector<LeaderBoard> rows;
        for (const Document& document : found.value) rows.push_back(rowOf(profile_document::read(document), type));
        onRows(statusOf(found), rows);
    });
}

void FetchOwnRank(int type, CallBackDelegate<std::optional<LeaderBoard>> onRow) {
    DocumentStore* cloud = cloudDatabase();
    if (!cloud) {
        log::debug("FetchOwnRank: the cloud database is missing");
        return onRow(Constants::Failure, std::nullopt);
    }
    const auto query = playersAhead(type, globals().userProfile, now());
    if (!query) {
        log::debug("FetchOwnRank: no rank is counted on the leaderboard {}", type);
        return onRow(Constants::Failure, std::nullopt);
    }

    // The own row is built when the count is asked for, not when it arrives, so the score shown is
    // the one that was compared even if the profile changes meanwhile.
    cloud->count(*query, [onRow, own = rowOf(globals().userProfile, type)](const DocumentStore::Counted& ahead) {
        if (!ahead.ok()) {
            log::debug("FetchOwnRank: the count failed: {}", ahead.error);
            return onRow(Constants::Failure, std::nullopt);
        }
        // Nobody ahead is rank 1, not no rank at all.
        log::debug("count {}", ahead.value);
        // The captured row is const, hence the copy. A count of 0 gives rank 1 and 41 gives 42;
        // the upper bound is one below the largest int so that adding 1 cannot overflow.
        LeaderBoard row = own;
        // A rank is a 32-bit number, and no store counts fewer than none.
        row.rank = static_cast<int>(std::clamp<std::int64_t>(ahead.value, 0, std::numeric_limits<int>::max() - 1) + 1);
        onRow(Constants::Success, row);
    });
}

}  // namespace solvary::leaderboards
