#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/Geometry.h"
#include "platform/Singleton.h"

namespace solvary {

/// What the screens share: switches, tunables, block colours and the names of stored values.
struct UIGlobals : Singleton<UIGlobals> {
    UIGlobals();

    /// The colours repeat every 18 exponents in the new look and every 24 in the old one.
    static Color getBlockColor(int exp);

    bool isBlockNewUI = false;
    bool isWinterEvent = false;
    bool gameStartScreenEnable = true;
    bool gameStartSoundMuted = false;
    bool isfromSplash = true;
    bool isSpriteMergeAnim = false;
    /// When the game screen last started.
    DateTime sceneLoadTime;
    int minComboCountForAnim = 4;
    int noOfDigitDisplayUserScore = 6;
    int mergeTextAnimType = 0;
    HapticKind hapticType = HapticKind::LightImpact;
    Color blockOverlayColor = Color::clear();
    Color blockTextColor = Color::white();

    bool isDeveloperUser = false;
    /// Developer mode was unlocked by hand.
    bool isDevSet = false;
    /// User ids, social ids and e-mail addresses, from the setting "developer.ids".
    std::vector<std::string> developerIds;

    static constexpr float mergeAnimTimeMulti = 1;
    static constexpr int maxLife = 2;
    static constexpr int minComboCount = 2;
    static constexpr int minComboForDiamond = 5;
    /// The leaderboards leave out profiles that an older version wrote.
    static constexpr int minAppVersion = 253;
    /// Blocks whose first making is reported to the attribution service, besides the multiples of 10.
    static constexpr std::array evt_blocksExp_Attr{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 35, 45, 999};
    static constexpr std::array<std::string_view, 4> privacyPolicyUSStates{"California", "Colorado", "Connecticut",
                                                                           "Virginia"};

    // Preference keys
    static constexpr const char* shareRewardKey = "RewardOnShare";
    static constexpr const char* noOfLivesKey = "noOfLifes";
    static constexpr const char* lastDailyRewardGotDTKey = "lastDailyRewardGotDTKey";
    static constexpr const char* dev_clickKey = "click";
    static constexpr const char* dev_mergKey = "merg";
    static constexpr const char* dev_placedKey = "placed";
    static constexpr const char* dev_openKey = "open";
    static constexpr const char* dev_overKey = "over";
    static constexpr const char* globalUserRank = "globalUserRank";
    static constexpr const char* countryUserRank = "countryUserRank";
    static constexpr const char* leagueUserRank = "leagueUserRank";
    static constexpr const char* relativeGlobalUserRank = "relativeGlobalUserRank";
    static constexpr const char* relativeCountryUserRank = "relativeCountryUserRank";
    static constexpr const char* relativeLeagueUserRank = "relativeLeagueUserRank";
    static constexpr const char* friendsUserRank = "friendsUserRank";

    // The cloud collection of profiles, and the fields that its queries name
    static constexpr const char* FirebaseCollectionTag = "UserProfile";
    static constexpr const char* AppVersionTag = "appVersion";
    static constexpr const char* MaxScoreTag = "maxScore";
    static constexpr const char* CountryTag = "country";
    static constexpr const char* HideMeTag = "hideMe";
    static constexpr const char* UserIdTag = "userId";
    static constexpr const char* LeagueStartDt = "installDt";
    static constexpr const char* LeagueEndDt = "installDt";
};

inline UIGlobals& uiGlobals() {
    return UIGlobals::instance();
}

}  // namespace solvary
