#pragma once

#include <optional>

#include "foundation/records/ArchiveRows.h"
#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/MilestoneDef.h"
#include "foundation/records/UserProfile.h"
#include "platform/Singleton.h"
#include "platform/Sqlite.h"

namespace solvary {

/// The local database: the profile, the feature rows and the milestones. Unless it says otherwise, an operation
/// that fails throws SqliteError and changes nothing.
class DatabaseManager : public Singleton<DatabaseManager> {
public:
    DatabaseManager();

    void UpgradeDB();
    int GetDatabaseVersion();

    /// Makes several writes durable together or not at all. After a failure, Globals::userProfile is as it was before.
    void transaction(const std::function<void()>& writes);

    std::optional<UserProfile> GetUserProfile();
    /// Since the profile was last stored a write has failed, so Globals::userProfile may be the newer one.
    bool isProfileBehind() const { return profileBehind; }
    /// Adds the adverts shown since the last save, stores the profile, makes it Globals::userProfile and sets
    /// Globals::isMajorChangeInUserProfile when the cloud copy should follow.
    void SaveUserProfile(UserProfile profile);
    /// Stores the profile as it is and makes it Globals::userProfile.
    void UpdateUserProfile(const UserProfile& profile);
    /// Replaces the stored profile, whoever's it is. On a failure it logs, keeps the old one and returns false.
    bool SyncUserDetailAsPerCloudProfile(const UserProfile& profile);

    /// From the cache. Failures of these two go to the crash log.
    std::optional<FeaturesConfig> GetFeaturesConfig(int type);
    void SaveFeaturesConfig(const FeaturesConfig& row);
    /// In one commit, with one refill of the cache.
    void SaveFeaturesConfigs(const std::vector<FeaturesConfig>& rows);

    /// The active row of that block.
    std::optional<MilestoneDef> GetMileStoneDefById(int exp);
    /// The row of that block, active or not.
    std::optional<MilestoneDef> GetSecondLastMileStoneDefById(int exp);
    /// The first active row above that block.
    std::optional<MilestoneDef> GetNextMileStoneDef(int exp);
    void SaveMileStone(const MilestoneDef& row);
    /// Marks the next block's offer as made and taken.
    void UnlockNextMileStone(int exp);
    void ResetMilestones();

    void SaveSqlsDef(const SqlsDef& row);
    /// The row updated last, ignoring those dated more than a day ahead.
    std::optional<SqlsDef> GetSqlsWithMaxTs();

    void CleanLocalDataBaseOnFBLogin();
    /// Forgets the player: the profile, the milestone counts and all preferences but those about this installation.
    void CleanLocalDataBaseOnFBLogout();
    /// Removes the player's data from the database, at their request.
    void cleanUpDB();

private:
    void fillFeatureCache();

    Sqlite dbConn;
    bool profileBehind = false;
};

/// For writes in the midst of play, which goes on without them on a full disk. A failure is reported and gives false.
bool tryToStore(std::string_view context, const std::function<void()>& writes);

inline DatabaseManager& database() {
    return DatabaseManager::instance();
}

}  // namespace solvary
