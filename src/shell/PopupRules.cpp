/*
 * Works out from stored dates, counts and feature rows whether a popup, rating prompt, nickname
 * prompt or daily reward may appear now, and writes back what was shown so that later answers
 * change. The house popup runs in a cycle: getPopUp picks a candidate, the caller shows it, and
 * performActionOnPopUp records it, which moves the rotation on. The rating prompt shares that
 * record through recordShown, so each kind of prompt can hold the other back. Some questions also
 * write to the preferences when they answer true, so ask them only when the popup can really
 * follow.
 */
#include "shell/PopupRules.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/ports/CrashLog.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/StackTrace.h"
#include "platform/Text.h"
#include "shell/AppManager.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"

namespace solvary {
namespace {

constexpr auto oneDay = TimeSpan::days(1);

constexpr auto housePopupAfterInstall = TimeSpan::minutes(10);
constexpr auto housePopupGap = TimeSpan::hours(6);
constexpr auto sameHousePopupGap = TimeSpan::hours(15);

constexpr int firstExpToRate = 11;
// Players whose install version is below this count as old: 232 does, 233 does not.
constexpr int firstCurrentVersion = 233;
constexpr auto ratePromptGap = TimeSpan::minutes(10);
constexpr auto askAgainAfter = TimeSpan::days(15);
constexpr auto askAgainAfterFiveStars = TimeSpan::days(60);

constexpr int nicknamePromptGapHours = 48;

constexpr auto dailyPopupAfterInstall = TimeSpan::minutes(5);
constexpr auto dailyPopupAfterBackground = TimeSpan::minutes(5);
constexpr auto dailyPopupGap = TimeSpan::hours(6);
/// A player who has claimed more knows where to find the reward.
constexpr int mostClaimsWithDailyPopup = 10;

constexpr auto lastPopUpDtKey = "lastPopUpDt";
constexpr auto lastPopUpTypeKey = "lastPopUpType";
constexpr auto nextRatePromptKey = "NativeRatePopupDt";
constexpr auto nextDailyPopupKey = "DRPopUp";
constexpr auto dailyClaimsKey = "NoOfDRAvail";

struct ShownPopUp {
    std::string type;
    // With no popup on record this stands in for the age, and it is longer than each gap compared
    // with it (10 minutes, 6 hours, 15 hours), so a first popup is not held back.
    TimeSpan ago = TimeSpan::days(30);
};

ShownPopUp lastPopUp() {
    // Type and date only mean something together, so if either is absent the record counts as
    // empty.
    if (!prefs().hasKey(lastPopUpDtKey) || !prefs().hasKey(lastPopUpTypeKey)) return {};
    return {prefs().getString(lastPopUpTypeKey), now() - *prefs().readDate(lastPopUpDtKey)};
}

// Date, type and count are written together, since lastPopUp needs both of the first two. The new
// count is built from the popup handed in, not read again from the store.
void recordShown(const PopUp& popUp) {
    prefs().setDate(lastPopUpDtKey, now());
    prefs().setString(lastPopUpTypeKey, popUp.PopUpType);
    prefs().setInt(popUp.PopUpType, popUp.popupCount + 1);
    prefs().save();
}

TimeSpan sinceInstall() {
    // With no install date stored the age comes out as about zero, which keeps back the popups
    // that wait for a minimum age.
    return now() - prefs().readDate("installDt", now());
}

/// The rotation, carrying on after the last type.
std::vector<std::string> candidatesAfter(const std::string& lastType) {
    std::vector<std::string> types{PopUpType::APP_REVIEW, PopUpType::FB_LOGIN, PopUpType::SHARE};
    const auto last = std::ranges::find(types, lastType);
    // The rotation puts the last type at the end and pop_back drops it: after FB_LOGIN the list is
    // SHARE, APP_REVIEW. After SHARE, the final entry, or after an unknown type, the whole list
    // stays in its usual order.
    if (last != types.end() && last + 1 != types.end()) {
        std::rotate(types.begin(), last + 1, types.end());
        types.pop_back();
    }
    return types;
}

const char* acceptanceEvent(const std::string& type) {
    if (type == PopUpType::APP_REVIEW) return "Review_Popup";
    if (type == PopUpType::FB_LOGIN) return "FB_Login_PopUp";
    if (type == PopUpType::SHARE) return "Share_PopUp";
    // Null tells performActionOnPopUp to log nothing for a type without an event.
    return nullptr;
}

std::optional<FeaturesConfig> featureRow(int type) {
    return AppManager::instance().GetFeaturesConfig(type);
}

/// Adds one to a stored count. A spoilt store may hold the largest int already: the count stops there.
void countUp(const char* key) {
    const int count = prefs().getInt(key);
    if (count < std::numeric_limits<int>::max()) prefs().setInt(key, count + 1);
}

}  // namespace

// The caller must check doShow, because a popup comes back in every case. If all candidates are
// refused, it is the last one tried.
PopUp PopupRules::getPopUp() const {
    PopUp popUp;
    try {
        const auto last = lastPopUp();
        if (sinceInstall() <= housePopupAfterInstall || last.ago <= housePopupGap) return popUp;
        for (const auto& type : candidatesAfter(last.type)) {
            popUp = GetPopUpByType(type);
            // Candidates repeat the last type only when that was SHARE, since the others are
            // dropped from the list. Eight hours after a SHARE popup the six-hour gap has passed,
            // but SHARE itself still waits for the fifteenth hour.
            if (type == last.type && last.ago < sameHousePopupGap) popUp.doShow = false;
            if (popUp.doShow) break;
        }
    } catch (const std::exception& exception) {
        reportFailure("getPopUp", exception);
        log::error("{}", stackTrace());
    }
    return popUp;
}

// Loads the stored count for any type, but fills in texts and decides doShow only for SHARE, and
// only when its feature row exists.
PopUp PopupRules::GetPopUpByType(const std::string& popUptype) const {
    PopUp popUp{.PopUpType = popUptype, .popupCount = prefs().getInt(popUptype)};
    if (popUptype != PopUpType::SHARE) return popUp;
    if (const auto row = featureRow(FeaturesTypes::SHARE)) {
        // A tag3 that is not a number becomes 0, which still lets a stored count of 0 through.
        const int maxCount = text::toInt(row->tag3).value_or(0);
        popUp.Title = row->tag4;
        popUp.Message = row->tag5;
        popUp.BtnOkText = "Share Now";
        popUp.doShow = AppManager::instance().isFeatureAvailable(FeaturesTypes::SHARE) && popUp.popupCount <= maxCount;
    }
    return popUp;
}

// Recording comes before the check of the button, so a dismissed popup also moves the rotation on
// and starts the gaps.
void PopupRules::performActionOnPopUp(const PopUp& popUp) {
    recordShown(popUp);
    if (!popUp.BtnOkPressed) return;
    if (popUp.PopUpType == PopUpType::APP_REVIEW) prefs().setInt("isReview", 1);
    if (const auto* event = acceptanceEvent(popUp.PopUpType)) Analytics::instance().logAnalyticsEvents(event, true);
}

// Without a feature row the result is a default PopUp. With one, doShow is set at once, as the
// timing is judged separately by doShowRatePopUpOnMerge.
PopUp PopupRules::getRatePopUp() const {
    const auto row = featureRow(FeaturesTypes::APP_REVIEW);
    if (!row) return {};
    PopUp popUp{.PopUpType = PopUpType::APP_REVIEW,
                .Title = text::replaced(row->tag4, "Store?", "Play Store?"),
                .Message = row->tag5,
                .BtnOkText = "Rate 5 Star",
                .doShow = true};
    log::debug("Popup Title: {}", popUp.Title);
    return popUp;
}

bool PopupRules::doShowRatePopUpOnMerge() const {
    if (globals().userProfile.exp < firstExpToRate) return false;
    // The notification prompt has its turn first.
    if (!prefs().hasKey("FirstPushDone") && !isOldVersionUser()) return false;
    // Only calendar days are compared, so a date stored for 18:00 is already due from the start of
    // that day.
    if (now().date() < prefs().readDate(nextRatePromptKey, DateTime()).date()) return false;
    const auto last = lastPopUp();
    // This gap applies only if the last recorded popup was itself an APP_REVIEW; one of another
    // type does not delay the prompt.
    return last.type != PopUpType::APP_REVIEW || last.ago >= ratePromptGap;
}

void PopupRules::onNativeRatePopUpShown(const PopUp& popUp, int stars) {
    prefs().setInt("RatePopUp", 2);
    if (stars != 4) prefs().setInt("isReview", 1);
    // Fewer than five stars brings the prompt back after 15 days, five stars after 60.
    prefs().setDate(nextRatePromptKey, now() + (stars < 5 ? askAgainAfter : askAgainAfterFiveStars));
    // Kept last because recordShown ends with the save, after the keys above have been set.
    recordShown(popUp);
}

void PopupRules::onNativeRatePopUpCancel(const PopUp& popUp) {
    Analytics::instance().logAnalyticsEvents("NativeRate_Cancel", true);
    // A cancelled prompt waits as long as one answered with fewer than five stars.
    prefs().setDate(nextRatePromptKey, now() + askAgainAfter);
    recordShown(popUp);
}

bool PopupRules::isOldVersionUser() const {
    return globals().userProfile.installVersion < firstCurrentVersion;
}

bool PopupRules::doShowNameChangerPopup() {
    constexpr auto key = "NameChangerPopupDt";
    if (!isTime(key, nicknamePromptGapHours)) return false;
    // The date is written as part of the answer, so a true result uses up the turn whether or not
    // the caller then shows the prompt.
    prefs().setDate(key, now());
    return true;
}

bool PopupRules::isTime(std::string_view key, int diffLimitInHours) const {
    const auto date = prefs().readDate(key);
    return !date || now() - *date >= TimeSpan::hours(diffLimitInHours);
}

// Without forPopup this is a plain question that writes nothing. With it, the popup's own limits
// apply as well, and a true answer stores the next allowed time.
bool PopupRules::isNewDailyRewardAvailable(bool forPopup) {
    if (forPopup) {
        // The fallback lies a day in the past, so a missing date does not block the popup.
        if (now() < prefs().readDate(nextDailyPopupKey, now() - oneDay)) return false;
        if (sinceInstall() < dailyPopupAfterInstall) return false;
    }
    const auto lastClaim = prefs().readDate(UIGlobals::lastDailyRewardGotDTKey, now() - oneDay);
    // Calendar days decide, not 24 hours: a claim at 23:50 allows the next one at 00:10. A player
    // with no stored claim is treated as having claimed yesterday.
    if (now().date() <= lastClaim.date() || !globals().isDRFeatureActive) return false;
    if (!forPopup) return true;

    // Ten recorded claims still pass; the eleventh ends the popups, though not the reward itself.
    if (prefs().getInt(dailyClaimsKey) > mostClaimsWithDailyPopup) return false;
    prefs().setDate(nextDailyPopupKey, now() + dailyPopupGap);
    return true;
}

bool PopupRules::doShowDRFromBG() {
    // The time in the background is tested first, because isNewDailyRewardAvailable(true) books
    // the six-hour gap when it agrees. Asked after a short absence, it would spend that turn for
    // nothing.
    return now() > globals().appBGDT + dailyPopupAfterBackground && isNewDailyRewardAvailable(true) &&
           Adverts::instance().isRewardedVideoAvailable();
}

void PopupRules::drAvail(int dayNo) {
    // This stored count limits the popups, while drCount below belongs to the profile.
    countUp(dailyClaimsKey);
    auto& profile = globals().userProfile;
    ++profile.drCount;
    profile.lastDRAvailedDT = now().toString();
    profile.lastDRAvailedID = dayNo;
}

int PopupRules::getAdBreakMultiplier() {
    constexpr auto lastDayKey = "tableDt";
    constexpr auto daysKey = "TableDays";
    // Counts the days on which a multiplier was asked for, not the days since install. Later calls
    // on the same day leave the count alone, and so does a clock that was set back.
    if (now().date() > prefs().readDate(lastDayKey, now() - oneDay).date()) {
        prefs().setDate(lastDayKey, now());
        countUp(daysKey);
    }
    const int multiplier = adBreakTables.draw(prefs().getInt(daysKey), chance());
    prefs().save();
    return multiplier;
}

// A missing row, or a tag4 that is not a positive number, means no.
bool PopupRules::doShowRVInGame() const {
    const auto row = featureRow(FeaturesTypes::REWARDED_ADS);
    return row && text::toInt(row->tag4).value_or(0) > 0;
}

void PopupRules::SetLevelCompleteAdvertStatus(int type) {
    constexpr int advertShown = 1;
    // Other types leave both counters running, so only an advert that was shown restarts them.
    if (type != advertShown) return;
    prefs().setInt("levelSinceLastAd", 0);
    prefs().setInt("timeSinceLastAd", 0);
}

bool PopupRules::getDecBaseEventstatus() const {
    const auto today = now().date();
    // Both end days belong to the season. The years are part of the bounds, so it does not come
    // round again by itself.
    return today >= DateTime::of({2023, 12, 22}) && today <= DateTime::of({2024, 1, 15});
}

}  // namespace solvary
