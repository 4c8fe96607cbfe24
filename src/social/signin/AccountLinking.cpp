/*
 * Runs sign-in and sign-out as chains of callbacks, one flow at a time. Each flow starts with
 * begin, which drops the steps of the previous one and stores the caller's callback; answer uses
 * that callback up. The providers differ at first but meet in lookUp, which queries the cloud, and
 * then in adopt, which settles which profile stays and runs the start-up again. Signing out stores
 * the profile in the cloud before the device is cleared. Later steps work on the global profile,
 * so the order of reading, stamping and saving it matters.
 */
#include "social/signin/AccountLinking.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "foundation/database/DatabaseManager.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/suite/FirebaseManager.h"
#include "shell/AppManager.h"
#include "shell/Economy.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/Quests.h"
#include "social/gift/Gifts.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/signin/AppleSigninManager.h"
#include "social/signin/GoogleSignInManager.h"
#include "social/sync/Cloud.h"
#include "social/sync/ProfileDocument.h"
#include "social/sync/ProfileSync.h"
#include "social/sync/StaleScene.h"

namespace solvary {
namespace {

// Apple has no branch here, so for an Apple account this does nothing.
void signOutOfProvider(const std::string& loginType) {
    if (loginType == LoginTypes::Facebook) facebook().logOut();
    if (loginType == LoginTypes::Google) GoogleSignInManager::instance().signOut();
}

void reportLogin(const Account& account) {
    Analytics& analytics = Analytics::instance();
    if (account.isFacebook()) {
        analytics.logEvent(StandardEvents::login, {{"Facebook Login", 1}});
    } else {
        analytics.logAnalyticsEvents(account.provider() + "_Login", true);
    }
    analytics.sendAttributionEvent("af_login", {{"af_login", account.provider()}});
}

// The callback writes to a local variable by reference, so it has to run before appStartUp
// returns. If it is not called, the result stays Failure.
int restartApplication() {
    int result = Constants::Failure;
    AppManager::instance().appStartUp([&](int status) { result = status; });
    return result;
}

}  // namespace

// Callers must stop when this returns false, as the callback has then already been answered. After
// true, cloudDatabase() has been found present, which lookUp relies on.
bool AccountLinking::begin(StatusCallBackDelegate statusCallBackMethod, bool needsConnection) {
    flow.dropPending();
    awaitsApple = false;
    statusCallBack = std::move(statusCallBackMethod);
    if ((!needsConnection || Utillites::isInternetAvailable()) && cloudDatabase()) return true;
    answer(Constants::Failure);
    return false;
}

void AccountLinking::answer(int status) {
    // The callback is taken out before it runs. It is thus called at most once, and may itself
    // begin a new flow whose callback is not overwritten.
    if (const auto callback = std::exchange(statusCallBack, {})) callback(status);
}

void AccountLinking::linkFacebookUser(StatusCallBackDelegate statusCallBackMethod) {
    if (!begin(std::move(statusCallBackMethod))) return;
    // An existing Facebook session skips the login dialog and goes on to the same step that a
    // finished login reaches.
    if (facebook().isLoggedIn()) return AuthCallback();
    try {
        facebook().logIn({"public_profile"}, flow.guarded([this] { AuthCallback(); }));
    } catch (const std::exception& exception) {
        log::debug("{}", exception.what());
        answer(Constants::Failure);
    }
}

void AccountLinking::AuthCallback() {
    // The login callback carries no status, so a cancelled or failed login is recognised here by
    // the missing session.
    if (!facebook().isLoggedIn()) return answer(Constants::Failure);
    facebook().graphGet("me?fields=name",
                        flow.guarded([this](const FacebookSdk::Reply& reply) { UserCallBack(reply); }));
}

void AccountLinking::UserCallBack(const FacebookSdk::Reply& reply) {
    // A body that is not valid JSON is expected as null, which fails the object test below and
    // ends in refuse.
    const auto user = parseJsonOrNull(reply.body);
    const auto token = facebook().accessToken();
    // A reply without a name ends the flow rather than leave it unanswered; an empty name is a name.
    const bool hasName = user.is_object() && user.contains("name") && user["name"].is_string();
    if (!token || !hasName) return refuse(LoginTypes::Facebook);

    globals().FBUserName = user["name"].get<std::string>();
    const Account account{LoginTypes::Facebook, token->userId, globals().FBUserName};
    // Nothing has been stamped yet for Facebook, so the profile's login type is still the one from
    // before this sign-in.
    lookUp(account, globals().userProfile.loginType);
    reportLogin(account);
}

void AccountLinking::linkAppleAccount(StatusCallBackDelegate statusCallBackMethod) {
    if (!begin(std::move(statusCallBackMethod))) return;
    // Set after begin, which clears it, and before the request, so that a credential delivered
    // during the call is accepted.
    awaitsApple = true;
    try {
        AppleSigninManager::instance().SignInWithApple(
            flow.guarded([this](int status) { appleLoginCallback(status); }));
    } catch (const std::exception& exception) {
        log::debug("{}", exception.what());
        awaitsApple = false;
        answer(Constants::Failure);
    }
}

// Passes the status straight to the caller. The credential comes separately through onAppleLogin,
// and whichever path answers first uses up the callback.
void AccountLinking::appleLoginCallback(int status) {
    answer(status);
}

void AccountLinking::onAppleLogin(const AppleCredential& credential) {
    // A flow begun since has the last word.
    if (!std::exchange(awaitsApple, false)) return;
    stampAndLookUp(Account::of(credential));
}

void AccountLinking::onGoogleLogin(const GoogleUser& credential, StatusCallBackDelegate statusCallBackMethod) {
    // The finished sign-in has been online; only the cloud has to be there.
    if (!begin(std::move(statusCallBackMethod), false)) return signOutOfProvider(LoginTypes::Google);
    stampAndLookUp(Account::of(credential));
}

void AccountLinking::stampAndLookUp(const Account& account) {
    if (account.key.empty()) return refuse(account.loginType);
    // Read before the stamp replaces it. A guest signing in with Apple has Non here but Apple in
    // the profile afterwards, and would then look like someone leaving an account.
    const std::string formerLoginType = globals().userProfile.loginType;
    // A look-up that fails leaves the stamp in place.
    ProfileSync::instance().updateUserProfile(account.stamped(globals().userProfile), false);
    lookUp(account, formerLoginType);
}

void AccountLinking::lookUp(const Account& account, const std::string& formerLoginType) {
    if (account.key.empty()) return refuse(account.loginType);

    // Account and former type are captured by value, because the answer may come after this method
    // has returned.
    const auto onFound = [this, account, formerLoginType](const DocumentStore::Found& found) {
        FirebaseManager::instance().displayThread(FirebaseManager::currentThreadId());
        // Whatever the look-up found, today's quests are drawn afresh.
        Quests::instance().onFBEvent();
        if (!found.ok()) return refuse(account.loginType);
        checkIfUserAlreadyKnown(account, formerLoginType, profile_document::furthest(found.value));
    };
    cloudDatabase()->query(account.profilesQuery(), flow.guarded(onFound));
}

// Decides whether the present profile must be stored before another replaces it. No profile found,
// the same userId, or a guest before this sign-in: adopt at once. A different userId while the
// player had an account: upload first, and refuse the sign-in if that fails.
void AccountLinking::checkIfUserAlreadyKnown(const Account& account, const std::string& formerLoginType,
                                             const std::optional<UserProfile>& found) {
    const UserProfile& current = globals().userProfile;
    // Only an account that the profile had before this sign-in can be lost with it.
    const bool leavesAnAccount = found && found->userId != current.userId && formerLoginType != LoginTypes::Non;
    if (!leavesAnAccount) return adopt(account, found);

    // Sharing offers Facebook to players of other accounts too, whose documents may be a day old.
    leaveInCloud(
        [=, this](int status) { status == Constants::Success ? adopt(account, found) : refuse(account.loginType); });
}

void AccountLinking::refuse(const std::string& loginType) {
    signOutOfProvider(loginType);
    answer(Constants::Failure);
}

// Chooses the profile to keep, then saves it and restarts. Nothing found: the current one,
// stamped. Another player's profile found: that one. The same userId found: Facebook takes the
// cloud's copy, Apple and Google keep the device's.
void AccountLinking::adopt(const Account& account, const std::optional<UserProfile>& found) {
    // This device's own document is older than its row, and only Facebook goes back to it.
    const bool isAnotherProfile = found && found->userId != globals().userProfile.userId;
    const bool takesFound = isAnotherProfile || (found && account.isFacebook());
    UserProfile kept = account.stamped(takesFound ? *found : globals().userProfile);
    // The cloud's copy may carry a token from another device, so this device's own token replaces
    // it.
    if (takesFound && account.isFacebook()) kept.pushDeviceToken = globals().PushDeviceToken;
    // Comes before the clean-up below, so that a failed replacement can still refuse without the
    // local data having been cleared.
    if (isAnotherProfile && !database().SyncUserDetailAsPerCloudProfile(kept)) return refuse(account.loginType);
    // Apple and Google keep the row as stored, with the counts that the replacement added to it.
    if (isAnotherProfile && !account.isFacebook()) kept = account.stamped(globals().userProfile);

    if (takesFound && account.isFacebook()) prefs().setInt("FBRewardReceived", Constants::FBRewardReceived);
    database().CleanLocalDataBaseOnFBLogin();
    if (takesFound) retireStaleScene();
    // The cached rows show the old name and picture, if not another player.
    leaderboards::clearSaveData();
    // Saved before the restart, so that the start-up finds the adopted profile.
    ProfileSync::instance().updateUserProfile(kept, true);

    const int status = restartApplication();
    if (found || account.isFacebook()) FirebaseManager::setUserIds();
    // Facebook was reported in UserCallBack already; reporting it here as well would count the
    // login twice.
    if (!account.isFacebook()) reportLogin(account);
    answer(status);
}

void AccountLinking::FacebookLogout(StatusCallBackDelegate statusCallBackMethod) {
    if (begin(std::move(statusCallBackMethod))) logOut(LoginTypes::Facebook);
}

void AccountLinking::googleLogout(StatusCallBackDelegate statusCallBackMethod) {
    if (begin(std::move(statusCallBackMethod))) logOut(LoginTypes::Google);
}

// If the cloud does not take the profile, the player stays signed in and the caller gets the
// failing status.
void AccountLinking::logOut(const std::string& loginType) {
    leaveInCloud(
        [=, this](int status) { status == Constants::Success ? startOverAsGuest(loginType) : answer(status); });
}

// Saves locally, writes to the cloud and compares. If the profile changed between the write and
// its confirmation, the whole round repeats, so Success means that the cloud has the latest state.
// A failure is passed on at once, without another try.
void AccountLinking::leaveInCloud(const StatusCallBackDelegate& onStored) {
    // The note that a gift was taken does not travel with the profile.
    Gifts::instance().retryPendingReset();

    database().SaveUserProfile(globals().userProfile);
    // The copy is taken as the write begins. Comparing with it later reveals a change made
    // meanwhile, such as a reward added while the write was under way.
    ProfileSync::instance().writeDocument(flow.guarded([this, onStored, written = globals().userProfile](int status) {
        // Whatever happened to the profile during the wait has to reach the cloud too.
        if (status == Constants::Success && globals().userProfile != written) return leaveInCloud(onStored);
        onStored(status);
    }));
}

// Runs only after leaveInCloud reported Success, since the local data is cleared here. The caller
// is answered last, when the start-up has run again for the guest.
void AccountLinking::startOverAsGuest(const std::string& loginType) {
    signOutOfProvider(loginType);
    Quests::instance().onFBEvent();
    database().CleanLocalDataBaseOnFBLogout();
    retireStaleScene();

    const int status = restartApplication();
    Economy::instance().deleteSavedGame();
    // The same text serves as event name and parameter key: Facebook gives "FB_Logout", the other
    // caller "Google_Logout".
    const std::string event = loginType == LoginTypes::Facebook ? "FB_Logout" : "Google_Logout";
    Analytics::instance().logEvent(event, {{event, 1}});
    answer(status);
}

void AccountLinking::likeOnFacebook() {
    // Captures nothing, so it can wait in the sign-in flow after this method has returned. A
    // failed sign-in opens no page.
    const auto openPage = [](int status) {
        if (status == Constants::Success) device().openUrl(setting("facebook.likePage"));
    };
    if (facebook().isLoggedIn()) return openPage(Constants::Success);
    linkFacebookUser(openPage);
}

}  // namespace solvary
