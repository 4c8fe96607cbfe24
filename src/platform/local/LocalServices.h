#pragma once

#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAppleSignIn.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalBidder.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalFacebook.h"
#include "platform/local/LocalGoogleSignIn.h"
#include "platform/local/LocalMediation.h"
#include "platform/local/LocalPush.h"
#include "platform/local/LocalStoreReview.h"
#include "platform/local/LocalSuite.h"

namespace solvary {

/// The stand-ins for the services that have no hosted form. Tools and tests steer them through here.
struct LocalServices : Singleton<LocalServices> {
    LocalSuite suite;
    LocalAnalytics analytics;
    LocalCrashReporter crashes;
    LocalAttribution attribution;
    LocalBidder bidder;
    LocalMediation mediation;
    LocalPush push;
    LocalStoreReview review;
    LocalFacebook facebook;
    LocalGoogleSignIn google;
    LocalAppleSignIn apple;
};

}  // namespace solvary
