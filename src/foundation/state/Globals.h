#pragma once

#include <optional>

#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/GameEconmy.h"
#include "foundation/records/GameSettings.h"
#include "foundation/records/InterstitialIntervals.h"
#include "foundation/records/LockTile.h"
#include "foundation/records/SavedGame.h"
#include "foundation/records/UserProfile.h"
#include "foundation/records/UserSession.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"

namespace solvary {

/// A count that outlives the process, in the preference store.
class StoredCounter {
public:
    explicit StoredCounter(const char* key) : key(key) {}

    int get() const;
    void set(int value);
    void increment() { set(get() + 1); }

private:
    const char* key;
    mutable int cached = 0;
};

/// What the whole process shares. Only the stored counters outlive it.
struct Globals : Singleton<Globals> {
    Globals();

    static constexpr const char* os = "android";
    /// A dot between every two digits of the build's version: 2.10.1 is "2.1.0.1" and 2101.
    std::string AppVersion;
    int AppVersionNumeric = 0;

    /// Replaced by the stored row at every save.
    UserProfile userProfile;
    /// False until start-up has read or made one.
    bool hasUserProfile() const { return !userProfile.userId.empty(); }

    UserSession userSession;
    GameSettings gameSettings;
    GameEconmy gameEconmy;
    std::optional<InterstitialIntervals> interstitialIntervals;
    /// The feature rows that this version sees. Read them through DatabaseManager.
    std::vector<FeaturesConfig> fc;
    std::vector<LockTile> lockTilesList;
    /// Analytics events waiting for the services suite.
    std::vector<std::string> firebasePendingEvtList;
    std::optional<std::vector<BlocksCollected>> userBlocksCollected;

    // Life cycle
    bool firstTimeSession = true;
    bool isFirebaseInit = false;
    bool isAmazonInit = false;
    bool IsAppInFG = true;
    /// Set when the system warns of low memory; nothing reads it.
    bool isMemoryWarning = false;
    bool fetchingLocation = false;
    bool isMajorChangeInUserProfile = false;
    /// The remote values have once been fetched; nothing reads it.
    bool remoteConfigFetchDone = false;
    /// Every registered A/B test has its group; nothing reads it.
    bool isABSetupCompleted = false;
    std::string CurrentScene;
    /// What the empty scene loads next.
    std::string nextScene;

    // Adverts
    /// Set while something that must not be interrupted is on screen.
    bool blockInterstitialAds = false;
    /// Banners, videos and interstitials shown since the profile was last saved.
    int bnr = 0;
    int rv = 0;
    int ints = 0;
    DateTime lastIntShownDT;
    DateTime appBGDT;
    DateTime INT_REQUEST_DT;
    DateTime RV_REQUEST_DT;
    /// Set at every request and when a video loads; nothing reads them.
    bool IS_RV_REQUESTED = false;
    DateTime RV_LOAD_DT;
    DateTime RV_EXPIRE_DT;
    bool isAdaptivebanner = true;
    bool isTopBanner = false;
    bool isIntBidFloorActive = false;
    bool isMaxConsentApply = false;
    bool doContinueGameOnRV = false;
    int adBreakMinMergeCount = 0;
    int adbreakRewardQty = 1;
    /// Interstitials shown per group of units: without a bid floor, and with the high, medium and main one.
    StoredCounter intOld{"_intOld"};
    StoredCounter intHigh{"_intHigh"};
    StoredCounter intMed{"_intMed"};
    StoredCounter intMain{"_intMain"};

    // Features
    bool isHammerPUActive = true;
    bool isBombPUActive = true;
    bool is2XPUActive = false;
    bool isUndoPUActive = false;
    bool isSwapPUActive = true;
    bool isDeletePUActive = true;
    bool isDRFeatureActive = true;
    bool isNewBlockTextAbbreviation = true;
    bool blockNumberCorrection = false;
    int secondLastEXPDuOfferLimit = 2;
    /// Multiplies a milestone's reward when it is taken with a video.
    int rewardMulti = 3;
    /// In doubled coordinates.
    int boardSize_Cols = 11;
    int boardSize_Rows = 8;

    // Locked tiles
    bool isLockTileActive = false;
    int activeLockTilesTypes = 0;
    int maxNoOfLockedTileOnBoard = 1;
    int lockTileFrequency = 2;
    int minFreeTilesOnBoard = 7;
    int lockTileCost = 30;

    // Sign-in, push and dates
    std::string FBUserName;
    int fbLoginProgressPercentage = 0;
    std::string PushDeviceToken;
    DateTime installDt;
    TimeSpan TimeToNextDailyReward;
    int GiftInboxCount = 0;

    bool UseServerDateTime() const;
    void setUseServerDateTime(bool use);
};

inline Globals& globals() {
    return Globals::instance();
}

}  // namespace solvary
