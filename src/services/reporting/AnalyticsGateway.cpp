/*
 * Passes events to the analytics and attribution services and turns new blocks, finished games and
 * app openings into such events. `logAnalyticsEvents` works before Firebase is ready: it then
 * saves the event's name in the globals, and `logFirebasePendingEvents` sends the saved names on
 * later. Play time, the number of opened blocks and the last opening are kept in the preferences,
 * so they outlast a session. `logAnalyticsEvents` and `NewBlockUnlocked` catch reporting failures,
 * so that these do not interrupt the game.
 */
#include "services/reporting/AnalyticsGateway.h"

#include <algorithm>
#include <utility>

#include "foundation/database/DatabaseManager.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "services/ports/AccountOperations.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

constexpr const char* playTimeKey = "totlaPlayTime";
constexpr const char* blocksOpenKey = "noOfBlocksOpen";
constexpr const char* lastAppOpenKey = "lastAppOpenDate";

void logGatewayFailure(const std::exception& ex) {
    log::error("Exception in logAnalyticsEvents = {}", detailsOf(ex));
}

}  // namespace

using std::to_string;

void AnalyticsGateway::logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent) {
    try {
        // The player event goes first; if it throws, the analytics event is neither logged nor
        // saved.
        if (logAppFlyerEvent) sendPlayerEvent(evt, {});
        if (globals().isFirebaseInit) {
            logEvent(evt, {});
        } else {
            saveFirebaseEvents(evt);
        }
    } catch (const std::exception& ex) {
        logGatewayFailure(ex);
        // A caller still waiting for a sign-in or sign-out gets `Failure` as its answer when
        // logging throws.
        if (auto* accounts = AccountOperations::find()) accounts->answer(Constants::Failure);
    }
}

// An event that arrives here before Firebase is ready is dropped, parameters included. Only
// `logAnalyticsEvents` saves events for later, and only by name.
void AnalyticsGateway::logEvent(const std::string& name, const EventParameters& parameters) {
    if (globals().isFirebaseInit) AnalyticsService::instance().logEvent(name, parameters);
}

AttributionValues AnalyticsGateway::createAFEvent() {
    const auto& profile = globals().userProfile;
    AttributionValues values{
        {"lvl", to_string(profile.exp)},
        {"cih", to_string(profile.stars)},
        {"abTest", profile.abTest},
        {"abTestId", profile.abTestId},
        {"adRev", profile.adRev},
        {"drCount", to_string(profile.drCount)},
        {"hammer", to_string(profile.hammer)},
        {"iapRev", profile.iapRev},
        {"installVersion", to_string(profile.installVersion)},
        {"ints", to_string(profile.ints)},
        {"isAddFree", to_string(profile.isAddFree)},
        {"isIAPUser", to_string(profile.isIAPUser)},
        {"maxExp", to_string(profile.maxExp)},
        {"rv", to_string(profile.rv)},
        {"swap", to_string(profile.swap)},
        {"undo", to_string(profile.undo)},
        {"bomb", to_string(profile.bomb)},
        {"x2", to_string(profile.x2)},
        {"shuf", to_string(profile.shuf)},
        {"delete", to_string(profile.delete_)},
        {"du", to_string(profile.du)},
    };
    try {
        // If reading the preferences fails, the values collected so far are still returned.
        values.emplace_back("oom_missile", to_string(prefs().getInt("ARROWMISSIL")));
        values.emplace_back("oom_revive_rv", to_string(prefs().getInt("ARROWMISSIL_RV")));
    } catch (const std::exception& ex) {
        logGatewayFailure(ex);
        reportFailure("createAFEvent", ex);
    }
    return values;
}

void AnalyticsGateway::sendAttributionEvent(const std::string& name, const AttributionValues& values) {
    AttributionService::instance().sendEvent(name, values);
}

void AnalyticsGateway::saveFirebaseEvents(const std::string& evt) {
    globals().firebasePendingEvtList.push_back(evt);
}

void AnalyticsGateway::logFirebasePendingEvents() {
    // Call this only once `isFirebaseInit` is set: the list is emptied first, and `logEvent` would
    // drop every name. Emptying it before the loop also means that an event saved meanwhile goes
    // into the new list and does not disturb the iteration.
    for (const auto& evt : std::exchange(globals().firebasePendingEvtList, {})) logEvent(evt, {});
}

void AnalyticsGateway::savePlayTime(double currentTime) {
    // Adds to the stored total and cuts off the fraction: a total of 100 and a time of 12.9 give
    // 112.
    prefs().setInt(playTimeKey, getPlayTime() + static_cast<int>(currentTime));
}

int AnalyticsGateway::getPlayTime() const {
    return prefs().getInt(playTimeKey);
}

void AnalyticsGateway::clearePlayTime() {
    prefs().setInt(playTimeKey, 0);
}

void AnalyticsGateway::NewBlockUnlocked(int newExp) {
    auto& profile = globals().userProfile;
    // The current block and the count of opened blocks change on each call. What follows the
    // return below is for a new best only, so reaching the old best again reports nothing.
    profile.exp = globals().userSession.minLvl = newExp;
    prefs().setInt(blocksOpenKey, prefs().getInt(blocksOpenKey) + 1);
    if (newExp <= profile.maxExp) return;

    globals().userSession.maxLvl = newExp;
    try {
        // `exchange` stores the new best and hands on the old one before anything is reported. A
        // failure while reporting therefore does not undo the new best.
        reportBestBlock(std::exchange(profile.maxExp, newExp), newExp);
    } catch (const std::exception& ex) {
        reportFailure("NewBlockUnlocked", ex);
        log::error("Excep: New Block open: {}", newExp);
        log::error("{}", stackTrace());
    }
}

// From a best of 12, reaching 13 reports 13, and reaching 14 reports 13 and then 14. The analytics
// events are limited to the blocks that `doLogEventForBlock` picks, while the attribution service
// is told of each block in the range.
void AnalyticsGateway::reportBestBlock(int previousBest, int newBest) {
    // One merge can skip a block, which is then reported first.
    const int first = newBest == previousBest + 2 ? newBest - 1 : newBest;
    for (int exp = first; exp <= newBest; ++exp) {
        if (doLogEventForBlock(exp)) logAnalyticsEvents("Block_Open_" + to_string(exp), true);
    }
    for (int exp = first; exp <= newBest; ++exp) {
        sendAttributionEvent("af_level_achieved",
                             {{"af_level", to_string(exp)}, {"af_score", globals().userProfile.score}});
    }
}

void AnalyticsGateway::GameOver(int playTime, bool isGameReset) {
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
    tryToStore("ResetMilestones", [] { database().ResetMilestones(); });
    globals().userSession.playTime += playTime;
    ++globals().userSession.level;

    const std::string name = isGameReset ? "Game_Reset" : "Game_Over";
    // Passes false because the player event is sent separately below, with the play time attached.
    logAnalyticsEvents(name, false);
    sendPlayerEvent(name, {{"PlayTime", to_string(getPlayTime())}});
    // Must follow the event above, which reads the stored total. The next game then starts from
    // zero.
    clearePlayTime();
}

void AnalyticsGateway::HandleAppOpenEvent() {
    // Returns without marking the day, so a later call can still report it once the mediation
    // service is running.
    if (!AdMediation::instance().isInitialized()) return;
    const auto lastOpen = prefs().getDate(lastAppOpenKey);
    // Calendar dates are compared, not hours: openings at 23:50 and at 00:10 are both reported.
    if (lastOpen && lastOpen->date() == now().date()) return;

    prefs().setDate(lastAppOpenKey, now());
    sendPlayerEvent("AppOpen", {{"val2", to_string(prefs().getInt(blocksOpenKey))}});
}

void AnalyticsGateway::HandleAppOpenDay() {
    // Counts calendar days, so after an install at 23:00 an opening two hours later is already day
    // 1. Without a stored install date the day is 0 and nothing is reported.
    const int day = static_cast<int>((now().date() - prefs().getDate("installDt", now()).date()).totalDays());
    const std::string name = "AppOpenDay" + to_string(day);
    if ((day != 1 && day != 3 && day != 7) || prefs().hasKey(name)) return;

    prefs().setInt(name, Status::YES);
    logAnalyticsEvents(name, true);
}

bool AnalyticsGateway::doLogEventForBlock(int val) {
    // Every tenth block is logged, such as 20 or 30; one like 13 only if the list contains it.
    return val % 10 == 0 || std::ranges::count(UIGlobals::evt_blocksExp_Attr, val) > 0;
}

}  // namespace solvary
