/*
 * Keeps a note of the advert being shown in the preferences, so that it survives the end of the
 * process. Loading remembers the advert's record in memory, showing writes it with the time, and
 * closing schedules its removal. A note still there when checkAndReportLastAd runs, after a failed
 * display or once the mediation has started, is sent as an AdReview event and deleted.
 */
#include "services/adverts/AdsReviewManager.h"

#include <cmath>

#include "foundation/ports/CrashLog.h"
#include "foundation/records/RecordJson.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/Analytics.h"

namespace solvary {
namespace {

constexpr const char* adReviewKey = "adReviewKey";
constexpr const char* adReviewDtKey = "adReviewDtKey";
constexpr const char* clearJob = "clearLastAdData";
constexpr double secondsKeptAfterClose = 60;

AdReviewDef recordOf(const AdInfo& adInfo) {
    return {adInfo.adUnitIdentifier, adInfo.adFormat, adInfo.networkName, adInfo.creativeIdentifier};
}

void showDebug(std::string_view line) {
    log::debug("AdsReviewManager: {}", line);
}

}  // namespace

void AdsReviewManager::onINTLoaded(const AdInfo& adInfo) {
    adInfoINT = recordOf(adInfo);
}

void AdsReviewManager::onRVLoadded(const AdInfo& adInfo) {
    adInfoRV = recordOf(adInfo);
}

void AdsReviewManager::onAdShown(bool isRV) {
    saveAdData(isRV ? adInfoRV : adInfoINT);
}

void AdsReviewManager::saveAdData(const AdReviewDef& advert) {
    // A removal left from the previous advert would delete the new note: closed at 0 and shown
    // again at 40 seconds, it would go at 60.
    SchedulerManager::instance().removeEvent(clearJob);
    prefs().setString(adReviewKey, toJson(advert));
    prefs().setDate(adReviewDtKey, now());
}

void AdsReviewManager::onAdClose() {
    SchedulerManager::instance().addNewEvent(guarded([this] { clearLastAdData(); }), secondsKeptAfterClose, false,
                                             clearJob);
}

void AdsReviewManager::clearLastAdData() {
    prefs().deleteKey(adReviewKey);
    prefs().deleteKey(adReviewDtKey);
}

void AdsReviewManager::checkAndReportLastAd(const std::string& status) {
    const auto shownAt = prefs().getDate(adReviewDtKey);
    if (!shownAt || !prefs().hasKey(adReviewKey)) return;

    // The steps done so far, which tell the crash log where a report broke off.
    int lineNo = 0;
    // An exception before the note is cleared leaves it for the next check. A logged 0 means that
    // the note could not be read, 1 that building the values failed, 2 that sending or clearing
    // did.
    try {
        auto advert = fromUntrustedJson<AdReviewDef>(prefs().getString(adReviewKey)).value();
        ++lineNo;
        AttributionValues values;
        for (const Field& field : advert.fields()) values.emplace_back(field.name, field.text());
        values.emplace_back("status", status);
        // Whole seconds, cut off: 59.9 becomes "59".
        values.emplace_back("timeDiff", std::to_string(std::llround(std::floor((now() - *shownAt).totalSeconds()))));
        ++lineNo;
        Analytics::instance().sendAttributionEvent("AdReview", values);
        clearLastAdData();
    } catch (const std::exception& ex) {
        showDebug(ex.what());
        logOnCrashlytics("checkAndReportLastAd");
        logOnCrashlytics("lineNo: " + std::to_string(lineNo));
    }
}

}  // namespace solvary
