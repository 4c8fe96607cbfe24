#pragma once

#include <string>
#include <string_view>

namespace solvary {

struct Constants {
    static constexpr int Success = 100;
    static constexpr int Failure = -100;
    static constexpr int INFO = 200;
    static constexpr int VideoPlayStarts = 300;
    static constexpr int VideoClosedBeforePlay = 400;
    static constexpr int FBRewardReceived = 100;

    static constexpr const char* DatabaseName = "db.sqlite";
    static constexpr int DatabaseVersion = 107;

    /// "Never", in the three forms that a profile holds.
    static constexpr const char* DefaultDateTime = "2001-01-01 00:00:00";
    static constexpr const char* DefaultDate = "2001-01-01";
    static constexpr int DefaultDayNumber = 20010101;

    static constexpr const char* UnknownCountry = "UnKnown";
    static constexpr int infinityExp = 1000;
    static constexpr const char* AppName = " Solvary";
    static constexpr const char* pushPopupTitle = "\" Solvary\" Would Like to Send You Notifications";
    static constexpr const char* pushPopupMsg =
        "This will allow  Solvary to send you Gifts and allow you to experience all the game features";
    static constexpr const char* GraphApiVersion = "v14.0";
    static constexpr int dragThreshold = 30;
    static constexpr float SfxVolume = 0.7f;
    static constexpr int SuperScore = 1'000'000;
    static constexpr int LevelsPerChallenge = 3;

    // The hosts and ids of the links are settings under "links". A link is empty while any of them is.
    /// The game's numeric id in the Apple store.
    static std::string appleAppId();
    static std::string privacyPolicyUrl();
    static std::string termsUrl();
    static std::string playStoreAppUrl();
    static std::string appStoreAppUrl();
    /// Whichever of the two belongs to this device.
    static std::string storeAppUrl();
    static std::string storeRedirectUrl();
    static std::string url_facebook();
    static std::string url_instagram();
    static std::string url_twitter();
    static std::string app_facebook_ios();
    static std::string app_facebook_android();
    static std::string app_instagram();
    static std::string app_twitter();
    /// The page that takes the pictures that players share.
    static std::string ZORVContentServer();
    /// Completes a path such as "/ID/picture" against the social network's host.
    static std::string graphUrl(std::string_view path);
};

}  // namespace solvary
