/*
 * Saves the player's profile on the device, mirrors it to the cloud, and fetches or deletes the
 * cloud copy. updateUserProfile stores locally first and then lets saveUserProfile decide whether
 * a cloud write is due. writeDocument sends what the database holds, not what its caller was
 * given, so the local save has to come before it. Its writes pass through writableCloud, which
 * withholds the database during and after a deletion.
 */
#include "social/sync/ProfileSync.h"

#include <algorithm>

#include "foundation/database/DatabaseManager.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "shell/AppManager.h"
#include "shell/ports/Analytics.h"
#include "shell/screens/ScreensManager.h"
#include "social/sync/Cloud.h"
#include "social/sync/ProfileDocument.h"

namespace solvary {
namespace {

constexpr const char* lastWriteKey = "lastUserProfileSyncDt";
constexpr TimeSpan dailyInterval = TimeSpan::hours(24);

struct Feedback {
    std::string Review;
    int stars = 0;
    std::string dt;
    int instVer = 0;
    int appVer = 0;
    std::string country;
    std::string os;

    Fields fields() {
        return {FIELD(Review), FIELD(stars), FIELD(dt), FIELD(instVer), FIELD(appVer), FIELD(country), FIELD(os)};
    }
};

// For a type numbered 3 the key is "FC3". noteUpdate reads the date under the same key that
// updateLastAPICallDate writes.
std::string lastCallKey(int fcType) {
    return "FC" + std::to_string(fcType);
}

bool isDailyWriteDue() {
    const auto last = prefs().getDate(lastWriteKey);
    // A write at 10:00 makes the next one due just after 10:00 the following day. With no date
    // stored, one is due at once.
    return !last || now() > *last + dailyInterval;
}

bool holds(const std::vector<std::string>& list, const std::string& entry) {
    // An empty entry matches nothing, so a profile field that is not set cannot meet an empty item
    // in the list.
    return !entry.empty() && std::ranges::find(list, entry) != list.end();
}

}  // namespace

// Returns false only when the second local save fails as well. The first attempt also covers the
// steps after its save, so the retry may store a profile that is already there, which does no
// harm.
bool ProfileSync::updateUserProfile(const UserProfile& userProfile, bool forceUpdate) {
    try {
        database().SaveUserProfile(userProfile);
        noteUpdate(forceUpdate);
        saveUserProfile(userProfile, UserUpdateEndPoint::Daily);
        return true;
    } catch (const std::exception& exception) {
        bool isStored = true;
        try {
            database().SaveUserProfile(userProfile);
        } catch (const std::exception& again) {
            // Beyond here it would reach every caller. The profile stays the current one, and goes with the next save.
            reportFailure("updateUserProfile: saving again", again);
            globals().userProfile = userProfile;
            isStored = false;
        }
        // Still tried after a failed retry; saveUserProfile catches its own exceptions, so the
        // report below is reached.
        saveUserProfile(userProfile, UserUpdateEndPoint::Daily);
        reportFailure("updateUserProfile", exception);
        return isStored;
    }
}

void ProfileSync::noteUpdate(bool forceUpdate) {
    constexpr TimeSpan settlingAfterInstall = TimeSpan::seconds(5);
    Globals& state = globals();

    const auto last = prefs().getDate(lastCallKey(FeaturesTypes::UpdateUserProfile));
    // Compares calendar days, not hours: a call at 23:50 and another at 00:10 fall on different
    // days, so the second is a first. The seconds right after the install do not count.
    const bool isFirstToday = (!last || last->date() != now().date()) && now() > state.installDt + settlingAfterInstall;
    // In the background even a forced update is not noted. The major-change flag then stays set,
    // and a later call in the foreground picks it up.
    if (!state.IsAppInFG || !(forceUpdate || isFirstToday || state.isMajorChangeInUserProfile)) return;

    state.isMajorChangeInUserProfile = false;
    prefs().setDate("lastProfileSyncDt", now());
    updateLastAPICallDate(FeaturesTypes::UpdateUserProfile);
}

void ProfileSync::updateLastAPICallDate(int fcType) {
    prefs().setDate(lastCallKey(fcType), now());
}

void ProfileSync::saveUserProfile(const UserProfile& userProfile, UserUpdateEndPoint endPoint) {
    try {
        const bool isDaily = endPoint == UserUpdateEndPoint::Daily;
        // A daily save comes from updateUserProfile, which has stored the profile itself. Other
        // end points store it here, before writeDocument reads it back, and write to the cloud
        // without waiting for the interval.
        if (!isDaily) database().SaveUserProfile(userProfile);
        if (!isDaily || isDailyWriteDue()) writeDocument();
    } catch (const std::exception& exception) {
        log::error("saveUserProfile: {}", exception.what());
    }
}

void ProfileSync::writeDocument(StatusCallBackDelegate onWritten) {
    if (!onWritten) onWritten = [](int) {};
    DocumentStore* cloud = writableCloud();
    // The database is read only when a write is allowed. A withheld cloud and a missing profile
    // both answer a failure.
    const auto stored = cloud ? database().GetUserProfile() : std::nullopt;
    if (!stored) return onWritten(Constants::Failure);

    cloud->set(Collections::profiles, stored->userId, profile_document::write(*stored),
               guarded([onWritten](const DocumentStore::Written& written) { onWritten(statusOf(written)); }));
    // The daily interval runs from handing the write over, not from its confirmation.
    prefs().setDate(lastWriteKey, now());
}

DocumentStore* ProfileSync::writableCloud() const {
    // A write asked for behind a deletion would bring the document back.
    const bool isRemoved = removalsUnderWay > 0 || prefs().getInt(ScreensManager::blockingKey) > 0;
    return isRemoved ? nullptr : cloudDatabase();
}

void ProfileSync::removeMyData(StatusCallBackDelegate callBackMethod) {
    DocumentStore* cloud = cloudDatabase();
    if (!cloud) return callBackMethod(Constants::Failure);

    // Raised before the request goes out, so writes asked for while it runs are refused. It is a
    // count, so that when two removals overlap the first answer does not lift the bar for the
    // second.
    ++removalsUnderWay;
    cloud->remove(Collections::profiles, globals().userProfile.userId,
                  guarded([this, callBackMethod](const DocumentStore::Written& removed) {
                      --removalsUnderWay;
                      // Takes over from the count: after a success the stored key keeps writes
                      // withheld, and after a failure they are allowed again once no other removal
                      // runs.
                      if (removed.ok()) prefs().setInt(ScreensManager::blockingKey, Status::YES);
                      callBackMethod(statusOf(removed));
                      Analytics::instance().logAnalyticsEvents("Remove Me", true);
                  }));
}

void ProfileSync::logUserReview(const std::string& review, int stars) {
    const Globals& state = globals();
    const UserProfile& profile = state.userProfile;
    if (DocumentStore* cloud = state.isFirebaseInit ? AppManager::instance().firestore : nullptr) {
        const Feedback feedback{.Review = review,
                                .stars = stars,
                                .dt = now().toString(),
                                .instVer = profile.installVersion,
                                .appVer = state.AppVersionNumeric,
                                .country = profile.country,
                                .os = Globals::os};
        // Stored under the user id, so a later review takes the place of the earlier one.
        cloud->set(Collections::feedback, profile.userId, toJson(feedback));
    }
    // Sent with or without the cloud, so a review given before the services are ready still
    // reaches the analytics.
    Analytics::instance().sendPlayerEvent("UserFeedback", {{"stars", std::to_string(stars)}, {"Review", review}});
}

void ProfileSync::getPlayerProfile(const std::string& userId,
                                   CallBackDelegate<std::optional<UserProfile>> callBackMethod) {
    DocumentStore* cloud = cloudDatabase();
    if (!cloud) {
        log::error("getPlayerProfile: the cloud database is not ready");
        return callBackMethod(Constants::Failure, std::nullopt);
    }
    DocumentQuery query = CreateQueryRestore(Collections::profiles, {{"userId", userId}});
    query.limit = 1;
    cloud->query(query, guarded([callBackMethod](const DocumentStore::Found& found) {
                     // Documents without a user id are passed over, so a query that finds only
                     // such a document answers a failure, as an empty result does.
                     const auto profile = profile_document::furthest(found.value);
                     callBackMethod(profile ? Constants::Success : Constants::Failure, profile);
                 }));
}

void ProfileSync::GetUserProfileFromCloud(std::function<void(const std::optional<UserProfile>&)> callBackMethod) {
    DocumentStore* cloud = globals().isFirebaseInit ? AppManager::instance().firestore : nullptr;
    // The caller gets the same empty answer for a cloud that is not ready and for a player without
    // a document.
    if (!cloud) return callBackMethod(std::nullopt);
    cloud->query(CreateQueryRestore(Collections::profiles, {{"userId", globals().userProfile.userId}}),
                 guarded([callBackMethod](const DocumentStore::Found& found) {
                     if (found.value.empty()) return callBackMethod(std::nullopt);
                     callBackMethod(profile_document::read(found.value.front()));
                 }));
}

bool ProfileSync::isDeveloper() {
    const UserProfile& profile = globals().userProfile;
    const auto& developerIds = uiGlobals().developerIds;
    const bool isOne = uiGlobals().isDevSet || holds(developerIds, profile.emailId) ||
                       holds(developerIds, profile.userId) || holds(developerIds, profile.facebookId);
    // The question has a side effect: a yes turns on debug logging, and a later no does not turn
    // it off.
    if (isOne) Log::instance().debugEnabled = true;
    return isOne;
}

bool ProfileSync::isPrivacyApplied() {
    // One of the three is enough. For "CCPA" the presence of the key counts, whatever its value,
    // and an empty country never matches the list.
    return holds(text::split(Texts::euCountriesList, ','), globals().userProfile.country) || prefs().hasKey("CCPA") ||
           globals().isMaxConsentApply;
}

}  // namespace solvary
