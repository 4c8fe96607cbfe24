/*
 * Prepares what a start needs on the device: default preferences, install data, stored scores, the
 * test group's board and the limits for locked tiles. The functions keep no state of their own and
 * work on the preferences, the database and the globals. CreatePlayerPrefs has to run before
 * applyInstallData, which reads the install date and version that it writes. The steps that touch
 * the profile work on the one in the globals, so it must be in place by then.
 */
#include "shell/startup/LocalConfig.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "foundation/database/DatabaseManager.h"
#include "foundation/format/AbbreviationUtility.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace solvary::local_config {
namespace {

constexpr auto installDtKey = "installDt";
constexpr auto installVersionKey = "installVersion";
constexpr int firstVersionWithNewBlocks = 249;

/// A date that does not read is written anew as well: the rules that read these keys would throw at every call.
void defaultDate(const char* key, TimeSpan ago) {
    if (!prefs().getDate(key)) prefs().setDate(key, now() - ago);
}

/// Preferences lost under a game in progress: the tutorial's new game would overwrite it.
void keepSavedGameFromTutorial() {
    const auto profile = database().GetUserProfile();
    if (profile && !profile->savedGame.empty()) skipTutorial();
}

void setBoardSize(int cols, int rows) {
    globals().boardSize_Cols = cols;
    globals().boardSize_Rows = rows;
}

}  // namespace

void CreatePlayerPrefs() {
    constexpr auto threeDays = TimeSpan::days(3);
    const auto defaultInts = [](std::initializer_list<const char*> keys) {
        for (const auto* key : keys) {
            if (!prefs().hasKey(key)) prefs().setInt(key, 0);
        }
    };

    // Has to come before the install date is written below. The missing date is what tells new or
    // lost preferences apart, and after this call it is no longer missing.
    if (!prefs().hasKey(installDtKey)) keepSavedGameFromTutorial();
    if (!prefs().hasKey("isAPNSRegistered")) prefs().setString("isAPNSRegistered", "no");
    defaultDate("lastPushPopUpDt", threeDays);
    defaultDate("SHARE_DT", threeDays);
    defaultInts({"RewardShareDone", "levelSinceLastInvite", "timeSinceLastInvite", "levelSinceLastLike",
                 "timeSinceLastLike", "levelSinceLastAd", "timeSinceLastAd", "levelSinceLastRV", "todayRvCount"});
    defaultDate("lastTimeRVShown", TimeSpan::seconds(1000));
    defaultInts({"levelSinceLastFBLoginCheck", "timeSinceLastIFBLoginCheck", "levelSinceLastReviewCheck",
                 "timeSinceLastReviewCheck", "levelSinceLastInfoCheck", "timeSinceLastInfoCheck",
                 "levelSinceLastActionCheck", "timeSinceLastActionCheck", "isReview"});
    defaultDate("lastPopUpDt", threeDays);
    // The version is stamped only together with a missing date. A date that is present but
    // unreadable skips this block and is renewed just below, while the recorded install version
    // stays.
    if (!prefs().hasKey(installDtKey)) {
        log::debug("New User");
        prefs().setDate(installDtKey, now());
        prefs().setInt(installVersionKey, globals().AppVersionNumeric);
    }
    defaultDate(installDtKey, {});
    defaultDate("lastINTDt", {});
    prefs().save();
}

void skipTutorial() {
    constexpr int tutorialFinished = 10;
    prefs().setInt("TutorialState", tutorialFinished);
}

void applyInstallData() {
    auto& profile = globals().userProfile;
    globals().installDt = prefs().getDate(installDtKey, now());
    profile.appVersion = globals().AppVersionNumeric;
    profile.installVersion = prefs().getInt(installVersionKey);
    profile.installDt = globals().installDt.toString();
    // Only ever switches the flag on: an install version of 249 does so, while 248 leaves the flag
    // as it is, possibly set by applyABTest.
    if (profile.installVersion >= firstVersionWithNewBlocks) uiGlobals().isBlockNewUI = true;
}

void padScores() {
    // Negative scores are raised to zero as well: "-5" parses to -5, and max picks 0. The loop
    // runs over pointers so that both fields are rewritten in place.
    for (auto* score : {&globals().userProfile.maxScore, &globals().userProfile.score}) {
        // A profile from the cloud may hold anything here. A text that is no number would end the local configuration
        // before the price table is built, at every start, and break every screen that shows the score.
        *score = AbbreviationUtility::ScoreBigIntToString(std::max(BigInt::tryParse(*score).value_or(0), BigInt(0)));
    }
}

void applyABTest() {
    const auto& test = globals().userProfile.abTest;
    // A group's id is the test's name plus a suffix: "ABTest_android_v240_B" gives 13 columns and
    // 9 rows. An id that matches no group keeps the board size and flag already set.
    const auto inGroup = [&](const char* suffix) { return globals().userProfile.abTestId == test + suffix; };
    if (test == "ABTest_android_v240") {
        if (inGroup("_A")) setBoardSize(11, 8);
        if (inGroup("_B")) setBoardSize(13, 9);
        if (inGroup("_C")) setBoardSize(13, 7);
    } else if (test == "ABTest_android_v247" || test == "ABTest_android_v248") {
        if (inGroup("_B")) uiGlobals().isBlockNewUI = true;
    }
}

void applyLockTileRow() {
    constexpr int unbounded = std::numeric_limits<int>::max();
    const auto row = database().GetFeaturesConfig(FeaturesTypes::LockTiles);
    if (!row) return;

    // A value outside its bounds leaves the setting alone: a cost of "15" is under 20 and is
    // ignored. Text that is no number counts as 0, so it is taken where 0 is allowed, as for the
    // frequency, and refused for the cost.
    const auto take = [](int& setting, const std::string& tag, int lowest, int highest) {
        const int value = text::toInt(tag).value_or(0);
        if (value >= lowest && value <= highest) setting = value;
    };
    auto& state = globals();
    // The row can switch locked tiles on but not off; a status of 0 leaves the flag as it was.
    if (row->status > 0) state.isLockTileActive = true;
    take(state.activeLockTilesTypes, row->tag1, 0, 2);
    take(state.maxNoOfLockedTileOnBoard, row->tag2, 0, 5);
    take(state.lockTileFrequency, row->tag3, 0, 10);
    // Must follow the maximum's own line, since the maximum just taken is the lower bound here.
    // With a maximum of 4, a tag of "3" is refused and "4" is accepted.
    take(state.minFreeTilesOnBoard, row->tag4, state.maxNoOfLockedTileOnBoard, unbounded);
    take(state.lockTileCost, row->tag5, 20, unbounded);
}

}  // namespace solvary::local_config
