#pragma once

#include "social/gift/Gifts.h"
#include "social/signin/AccountLinking.h"
#include "social/signin/AppleSigninManager.h"
#include "social/signin/FacebookSession.h"
#include "social/signin/GoogleSignInManager.h"
#include "social/sync/ProfileSync.h"

namespace solvary {

/// The long-lived objects of the accounts and the cloud profile.
struct SocialModule {
    ProfileSync profileSync;
    FacebookSession facebook;
    GoogleSignInManager google;
    AppleSigninManager apple;
    AccountLinking linking;
    Gifts gifts;
};

}  // namespace solvary
