#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/services/FacebookSdk.h"
#include "services/ports/AccountOperations.h"
#include "social/Callbacks.h"
#include "social/signin/Account.h"

namespace solvary {

/// Signing in links the profile to an account, or brings back the profile that the cloud holds for it; signing out
/// leaves the profile in the cloud and starts over as a guest. Both end by running the start-up again, and only then
/// answer. A flow that fails changes nothing, and a flow that is overtaken by another is dropped.
class AccountLinking : public Singleton<AccountLinking>, private AccountOperations {
public:
    using Singleton<AccountLinking>::instance;

    void linkFacebookUser(StatusCallBackDelegate statusCallBackMethod);
    void linkAppleAccount(StatusCallBackDelegate statusCallBackMethod);
    /// The credential of the Apple sign-in that `linkAppleAccount` asked for.
    void onAppleLogin(const AppleCredential& credential);
    void appleLoginCallback(int status);
    /// Takes the user of a finished Google sign-in.
    void onGoogleLogin(const GoogleUser& credential, StatusCallBackDelegate statusCallBackMethod);

    /// The profile leaves the device only once the cloud has confirmed that it holds it.
    void FacebookLogout(StatusCallBackDelegate statusCallBackMethod);
    void googleLogout(StatusCallBackDelegate statusCallBackMethod);

    /// Opens the maker's Facebook page, after a sign-in if that is needed.
    void likeOnFacebook();

private:
    /// Begins a flow; when the cloud is out of reach, or the device offline while that matters, ends it at once and
    /// returns false.
    bool begin(StatusCallBackDelegate statusCallBackMethod, bool needsConnection = true);
    void answer(int status) override;

    void AuthCallback();
    void UserCallBack(const FacebookSdk::Reply& reply);
    /// Apple and Google record the account on the current profile first, as Facebook does only on adoption.
    void stampAndLookUp(const Account& account);
    void lookUp(const Account& account, const std::string& formerLoginType);
    void checkIfUserAlreadyKnown(const Account& account, const std::string& formerLoginType,
                                 const std::optional<UserProfile>& found);
    void adopt(const Account& account, const std::optional<UserProfile>& found);
    void refuse(const std::string& loginType);

    void logOut(const std::string& loginType);
    /// Answers once the cloud holds the profile exactly as it is, or cannot.
    void leaveInCloud(const StatusCallBackDelegate& onStored);
    void startOverAsGuest(const std::string& loginType);

    StatusCallBackDelegate statusCallBack;
    bool awaitsApple = false;
    Owner flow;
};

}  // namespace solvary
