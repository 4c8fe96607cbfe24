/*
 * Keeps lists and own rows in the preferences as JSON, one entry for each kind, with a single best
 * score and a single save date shared by them all. A save skips a key that is already there, so
 * clearSaveData has to run before fresh rows can replace readable old ones. Reading deletes an
 * entry that is too long or does not parse, which lets the next save fill its place.
 */
#include "social/leaderboard/LeaderboardCache.h"

#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace solvary::leaderboards {
namespace {

constexpr const char* bestScoreKey = "lastMaxScoreSync";
constexpr const char* savedAtKey = "offlineLBSaveDtKey";
constexpr TimeSpan cacheLife = TimeSpan::days(3);
/// A hundred rows of the longest texts that the backend stores: more would make every start and every opening of the
/// leaderboards read it again.
constexpr std::size_t mostCachedBytes = 1 << 20;

}  // namespace

std::string listKey(int type) {
    return "LB_" + std::to_string(type);
}

std::string ownRowKey(int type) {
    return "OwnLB_" + std::to_string(type);
}

void saveLB(const std::vector<LeaderBoard>& list, const std::string& key) {
    if (prefs().hasKey(key)) return;
    const std::string json = listToJson(list, LeaderboardList::key);
    if (json.size() > mostCachedBytes) return log::warn("The leaderboard {} is too long to keep", key);
    prefs().setString(key, json);
    prefs().setString(bestScoreKey, globals().userProfile.maxScore);
    // Only the first save after a clearing sets the date, so lists added later lapse together with
    // the first one.
    if (!prefs().hasKey(savedAtKey)) prefs().setDate(savedAtKey, now());
}

std::optional<std::vector<LeaderBoard>> getSavedLB(const std::string& key) {
    if (!prefs().hasKey(key)) return std::nullopt;
    const std::string json = prefs().getString(key);
    if (json.size() > mostCachedBytes) {
        log::warn("Dropping the leaderboard {}: {} bytes are too long to read", key, json.size());
        prefs().deleteKey(key);
        return std::nullopt;
    }
    try {
        return listFromJson<LeaderBoard>(json, LeaderboardList::key);
    } catch (const JsonError& error) {
        log::warn("Dropping the unreadable leaderboard {}: {}", key, error.what());
        prefs().deleteKey(key);
        return std::nullopt;
    }
}

std::optional<LeaderBoard> getSavedOwnRow(int type) {
    // The own row is stored as a list of one, which gives it the same length and parse checks as
    // the lists.
    const auto rows = getSavedLB(ownRowKey(type));
    // Kept by a version that took the server's count as it came.
    if (!rows || rows->empty() || rows->front().rank < 1) return std::nullopt;
    return rows->front();
}

void clearSaveData() {
    for (const int type : {LeaderBoardTypes::COUNTRY, LeaderBoardTypes::GLOBAL, LeaderBoardTypes::GROUP}) {
        prefs().deleteKey(listKey(type));
        prefs().deleteKey(ownRowKey(type));
    }
    prefs().deleteKey(savedAtKey);
    prefs().deleteKey(bestScoreKey);
}

bool isCachedForBestScore() {
    // With no score saved, "-1" is compared instead, so a profile with an ordinary score does not
    // match.
    return prefs().getString(bestScoreKey, "-1") == globals().userProfile.maxScore;
}

bool isOfflineLBApplied() {
    const auto savedAt = prefs().getDate(savedAtKey);
    // A cache saved at noon on day 1 serves until just before noon on day 4.
    return isCachedForBestScore() && Utillites::isInternetAvailable() && savedAt && now() < *savedAt + cacheLife;
}

}  // namespace solvary::leaderboards
