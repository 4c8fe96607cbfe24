/*
 * Describes one remotely adjustable feature as a flat record, together with the numeric ids its
 * type field can hold. The record lists its members in fields(), and the JSON and dump helpers for
 * records walk that list, so a member left out of it is neither written nor read. Equality does
 * not depend on the list: it compares the members themselves.
 */
#pragma once

#include "foundation/records/Field.h"

namespace solvary {

/// Ids of the feature rows.
struct FeaturesTypes {
    // Rows carry the bare number, so changing a constant makes existing rows stand for another
    // feature or for none. 0 is also the default of FeaturesConfig::type, so a row that came
    // without a type looks like this one.
    static constexpr int REWARDED_ADS = 0;
    static constexpr int BANNERS_ADS = 5;
    static constexpr int MOPUB_REWARDED_VIDEO = 8;
    static constexpr int ADMOB_REWARDED_VIDEO = 9;
    static constexpr int MOPUB_BANNER_ADS = 12;
    static constexpr int ADMOB_BANNER_ADS = 14;
    static constexpr int MOPUB_INTERSTITIAL_ADS = 15;
    static constexpr int ADMOB_INTERSTITIAL_ADS = 17;
    static constexpr int ADMOB_INTERSTITIAL_ADS_STILL = 18;
    static constexpr int INTERSTITIAL_ADS = 19;
    static constexpr int DAILY_REWARD = 30;
    static constexpr int FACEBOOK_LOGIN = 40;
    static constexpr int FACEBOOK_INVITE = 41;
    static constexpr int FACEBOOK_LIKE = 42;
    static constexpr int SHARE = 43;
    static constexpr int APP_REVIEW = 50;
    static constexpr int INFO_POPUP = 51;
    static constexpr int ACTION = 52;
    static constexpr int GIFTS = 60;
    static constexpr int IPBasedLocation = 70;
    static constexpr int MergeTextAnim = 80;
    static constexpr int MergeDiamondAnim = 81;
    static constexpr int UnlimitedHintsAdfree = 99;
    static constexpr int RewardDef = 105;
    static constexpr int SqlsDef = 109;
    // Shares its name with the record below without a clash, because it is reached as
    // FeaturesTypes::FeaturesConfig.
    static constexpr int FeaturesConfig = 113;
    static constexpr int LEAD = 115;
    static constexpr int UserProgress = 117;
    static constexpr int MyRankOnLevelBrowser = 120;
    static constexpr int UpdateUserProfile = 201;
    static constexpr int GameUIAdsRefreshSchTime = 300;
    static constexpr int AdmobBannerRequestRefreshTime = 301;
    static constexpr int UploadNonFBUsersProgress = 302;
    static constexpr int DoCrashOnTestUser = 399;
    static constexpr int InAppNotiDef = 400;
    static constexpr int UserSession = 600;
    static constexpr int UploadConnMatrix = 610;
    static constexpr int ColorThemes = 700;
    static constexpr int PiecesProbabs = 810;
    static constexpr int SPLASH_MSG = 900;
    static constexpr int POWER_UPS = 1100;
    static constexpr int DAILY_QUEST = 1200;
    static constexpr int ABTest = 2300;
    static constexpr int DoubleUpFeature = 2400;
    static constexpr int PowerUpCosts = 2500;
    static constexpr int BlockAbbreviation = 2600;
    static constexpr int LockTiles = 3000;
};

/// A switch with six free values, which remote configuration can change without a new release.
struct FeaturesConfig {
    static constexpr std::string_view table = "FeaturesConfig";

    int type = 0;  ///< One of FeaturesTypes.
    std::string title{};
    // A row that arrives without a status keeps 0 and is therefore off.
    int status = 0;  ///< On when above 0.
    // The tags are texts whatever the JSON held: record_json stores the number 5 as "5" and true
    // as "true".
    std::string tag1{};
    std::string tag2{};
    std::string tag3{};
    std::string tag4{};
    std::string tag5{};
    std::string tag6{};
    std::string dt{};
    int isDel = 0;
    std::string updatedAt{};
    std::string createdAt{};
    std::int64_t ts = 0;
    std::string actDt{};  ///< Activation time, as the date's serial value in decimal.
    int minVersion = 0;   ///< Older versions of the application do not see the row.
    std::string os{};

    // The list holds pointers into this very object, so it must not outlive the object, and a copy
    // needs its own call. FIELD takes the key from the member's name, so renaming a member renames
    // its key.
    Fields fields() {
        return {FIELD(type),      FIELD(title), FIELD(status), FIELD(tag1),       FIELD(tag2),  FIELD(tag3),
                FIELD(tag4),      FIELD(tag5),  FIELD(tag6),   FIELD(dt),         FIELD(isDel), FIELD(updatedAt),
                FIELD(createdAt), FIELD(ts),    FIELD(actDt),  FIELD(minVersion), FIELD(os)};
    }
    // Covers the time stamps too: two rows that differ only in updatedAt are unequal.
    bool operator==(const FeaturesConfig&) const = default;
};

}  // namespace solvary
