/*
 * Runs the database manager against real SQLite files in the test's data folder and checks first
 * start, upgrades, failed writes, damaged files and resets. restart closes the manager, lets a
 * test alter the files and then opens and upgrades them again, as a new start of the game would.
 * The static helpers change or read the same file through a connection of their own, so a test can
 * see what was really stored and not just what the manager returns. Triggers that raise an error
 * stand in for writes that fail.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "FoundationTest.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvary {
namespace {

using testing::HasSubstr;

class DatabaseManagerTest : public FoundationTest {
protected:
    DatabaseManagerTest() { restart(); }

    // The order matters: the old manager is closed first, and meanwhile runs once the new
    // foundation is up but before a manager opens the database. Changes made there are what the
    // upgrade finds.
    void restart(const Action& meanwhile = {}) {
        manager.reset();
        foundation.emplace();
        if (meanwhile) meanwhile();
        manager.emplace().UpgradeDB();
    }

    static void sql(const std::string& statements) { Sqlite(dataPath("db.sqlite")).script(statements); }
    // Gives the first column of the first row. The query must return a row, as at throws on an
    // empty result.
    static SqlValue valueOf(std::string_view query) { return Sqlite(dataPath("db.sqlite")).query(query).at(0).at(0); }
    // Raising with fail ends the statement with an error but leaves the transaction open, so
    // undoing earlier statements is up to the manager. Reads and deletes still work.
    static void refuseProfileWrites() {
        sql("create trigger refuse before insert on UserProfile begin select raise(fail, 'disk full'); end");
    }

    std::optional<DatabaseManager> manager;
};

TEST_F(DatabaseManagerTest, FirstStartHasThePackagedRows) {
    EXPECT_EQ(database().GetDatabaseVersion(), Constants::DatabaseVersion);
    // The packaged file must carry the version the code expects. It is opened read-only so that
    // the check can't alter it.
    EXPECT_EQ(asInteger(Sqlite(assetPath("db.sqlite"), Sqlite::Mode::ReadOnly).query("PRAGMA user_version")[0][0]),
              Constants::DatabaseVersion);
    EXPECT_TRUE(files::exists(dataPath("2.5.3.sqlite")));
    EXPECT_FALSE(database().GetUserProfile());
    for (const int type : {0, 19, 43, 50, 80, 81, 105, 810, 2500, 3000}) {
        // A missing row makes value throw, which fails the test just as a status of 0 or less
        // does.
        EXPECT_GT(database().GetFeaturesConfig(type).value().status, 0) << type;
    }
    const auto rewards = listFromJson<RewardDef>(database().GetFeaturesConfig(FeaturesTypes::RewardDef)->tag1);
    EXPECT_EQ(rewards.at(0), (RewardDef{RewardTypes::VIDEOAD, 20, "Congratulations!\n+20 Diamonds Rewarded!"}));
    EXPECT_EQ(database().GetNextMileStoneDef(0)->blockExp, 7);
    EXPECT_TRUE(database().GetMileStoneDefById(1000));
    EXPECT_FALSE(database().GetNextMileStoneDef(1000));
}

TEST_F(DatabaseManagerTest, AProfileSurvivesARestartButItsAccessTokenDoesNot) {
    UserProfile profile = newProfile();
    // The quote and the statement after it come back unchanged only if the name is passed as data
    // and never pasted into the SQL. The ë checks text beyond ASCII.
    profile.firstName = "Zoë'); drop table UserProfile; --";
    profile.delete_ = 3;
    profile.fbAccessToken = "secret";
    database().SaveUserProfile(profile);
    restart();

    profile.fbAccessToken.clear();
    EXPECT_EQ(database().GetUserProfile(), profile);
    // The column's name is an SQL keyword and has to be quoted, which is also why the field has a
    // trailing underscore.
    EXPECT_EQ(valueOf("select \"delete\" from UserProfile"), SqlValue(3));
    // This is null only if both columns are, so the token was not stored and the empty facebookId
    // was written as null, not as empty text.
    EXPECT_EQ(valueOf("select coalesce(fbAccessToken, facebookId) from UserProfile"), SqlValue());
}

TEST_F(DatabaseManagerTest, SavingAddsAdvertCountsOnceAndFillsMissingDates) {
    UserProfile profile = newProfile();
    profile.lastDRAvailedDT = profile.adFreeExpiryDt = "";
    profile.drCount = 4;
    globals().bnr = 2;
    database().SaveUserProfile(profile);
    // Reads the flag and clears it, so the check further down shows whether the second save sets
    // it again.
    EXPECT_TRUE(std::exchange(globals().isMajorChangeInUserProfile, false));
    // Saves what the first save left in the globals. Were the advert count added again, bnr would
    // be 4 and not 2.
    database().SaveUserProfile(globals().userProfile);

    EXPECT_FALSE(globals().isMajorChangeInUserProfile);
    EXPECT_EQ(globals().userProfile.bnr, 2);
    // It was 4 before: with no date for the last reward the count starts from nothing.
    EXPECT_EQ(globals().userProfile.drCount, 0);
    EXPECT_EQ(globals().userProfile.lastDRAvailedDT, "2001-01-01 00:00:00");
    EXPECT_EQ(globals().userProfile.adFreeExpiryDt, "2001-01-01");
}

TEST_F(DatabaseManagerTest, TheCloudProfileReplacesTheOldOneWhollyOrNotAtAll) {
    database().SaveUserProfile(newProfile());
    const UserProfile fromCloud = newProfile();
    ASSERT_TRUE(database().SyncUserDetailAsPerCloudProfile(fromCloud));
    // A count of 1 shows that the first profile was removed and not merely joined by the new one.
    EXPECT_EQ(valueOf("select count(*) from UserProfile"), SqlValue(1));

    // From here the new row can't be written, so the old one has to be there afterwards, both in
    // the file and in the globals.
    refuseProfileWrites();
    globals().rv = 1;
    EXPECT_FALSE(database().SyncUserDetailAsPerCloudProfile(newProfile()));
    EXPECT_EQ(database().GetUserProfile(), fromCloud);
    EXPECT_EQ(globals().userProfile, fromCloud);
    // The count is not used up by the failed attempt, so a later save can still add it.
    EXPECT_EQ(globals().rv, 1);
}

TEST_F(DatabaseManagerTest, UpgradesOlderFiles) {
    const struct {
        int version;
        int swapsAfter;
        const char* intervalAfter;
    } cases[] = {{103, 0, "120"}, {106, 5, "120"}, {107, 5, "9"}};
    // Version 103 gets both changes: swap goes to 0 and the feature rows are replaced, which turns
    // the interval 9 into 120. Version 106 gets only the new feature rows. Version 107 is current,
    // so the values set by the test stay.
    database().SaveUserProfile(newProfile());
    for (const auto& each : cases) {
        restart([&] {
            // Dropping shuf in the next round works only if the upgrade has put the column back.
            // The stars must come through in each case.
            sql("alter table UserProfile drop column shuf; update UserProfile set swap = 5, stars = 777;"
                "update FeaturesConfig set tag1 = '9'; PRAGMA user_version=" +
                std::to_string(each.version));
        });
        SCOPED_TRACE(each.version);
        EXPECT_EQ(database().GetDatabaseVersion(), 107);
        EXPECT_EQ(database().GetUserProfile()->stars, 777);
        EXPECT_EQ(database().GetUserProfile()->swap, each.swapsAfter);
        EXPECT_EQ(database().GetFeaturesConfig(19)->tag1, each.intervalAfter);
    }
}

TEST_F(DatabaseManagerTest, AFailedUpgradeIsTriedAgainButAnUnreadableCopyOnlyEmptiesTheFeatureRows) {
    database().SaveUserProfile(newProfile());
    const struct {
        const char* breakIt;
        int versionAfter;
        int swapsAfter;
        bool hasFeatureRows;
    } cases[] = {{"refused write", 103, 5, true}, {"damaged copy", 107, 0, false}};
    for (const auto& c : cases) {
        // Held as a string so that the comparison below looks at the text and not at addresses.
        restart([breakIt = std::string(c.breakIt)] {
            sql("update UserProfile set swap = 5; update FeaturesConfig set tag1 = '9'; PRAGMA user_version=103");
            if (breakIt == "damaged copy") {
                files::write(dataPath("2.5.3.sqlite"), std::string(4096, 'x'));
            } else {
                // Made after the update above, which the trigger would otherwise refuse as well.
                sql("create trigger refuse before update on UserProfile begin select raise(fail, 'no'); end");
            }
        });
        SCOPED_TRACE(c.breakIt);
        EXPECT_EQ(database().GetDatabaseVersion(), c.versionAfter);
        EXPECT_EQ(database().GetUserProfile()->swap, c.swapsAfter);
        EXPECT_EQ(database().GetFeaturesConfig(19).has_value(), c.hasFeatureRows);
        EXPECT_EQ(logged().find("GetFeaturesConfig: ") != std::string::npos, !c.hasFeatureRows);
        // Without this the update at the start of the next round would be refused.
        sql("drop trigger if exists refuse");
    }
    restart();
    EXPECT_EQ(database().GetDatabaseVersion(), 107);
    // The version is already 107, so this start has nothing to upgrade and the rows stay missing.
    EXPECT_FALSE(database().GetFeaturesConfig(19)) << "the copy is not tried again";
}

TEST_F(DatabaseManagerTest, ADamagedOrEmptiedFileDoesNotStopTheStart) {
    const std::string garbage(4096, 'x');
    // One file is full of bytes that are no database, the other has no bytes at all. Both must end
    // in a database that takes a profile and has the packaged rows.
    for (const std::string& content : {garbage, std::string()}) {
        restart([&] { files::write(dataPath("db.sqlite"), content); });
        database().SaveUserProfile(newProfile());
        EXPECT_TRUE(database().GetMileStoneDefById(7));
        EXPECT_TRUE(database().GetFeaturesConfig(19));
    }
    EXPECT_THAT(logged(), HasSubstr("damaged"));
    // The damaged file is not thrown away: its bytes must still be in the data folder under some
    // name.
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(options.dataFolder),
                                    [&](const auto& entry) { return files::read(entry.path()) == garbage; }));
}

TEST_F(DatabaseManagerTest, ALinkOrAPipeInPlaceOfTheDatabaseStopsTheStartAndIsLeftAlone) {
    namespace fs = std::filesystem;
    const fs::path stored = dataPath("db.sqlite");
    const fs::path elsewhere = folder / "elsewhere.sqlite";
    // Closes the database first, so that the copy is taken from a file no manager is writing to.
    manager.reset();
    fs::copy_file(stored, elsewhere);
    const std::string before = files::read(elsewhere).value();
    // A link to a real database, a link to nothing and a named pipe. Opening a pipe to read would
    // wait for a writer, so the kind of file has to be looked at before it is opened.
    const std::function<void(const fs::path&)> plant[] = {
        [&](const fs::path& at) { fs::create_symlink(elsewhere, at); },
        [&](const fs::path& at) { fs::create_symlink(folder / "nowhere", at); },
        [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
    };
    for (const char* file : {"db.sqlite", "db.sqlite-wal"}) {
        for (const auto& thing : plant) {
            SCOPED_TRACE(file);
            const fs::path at = stored.string() + (std::string_view(file).ends_with("-wal") ? "-wal" : "");
            // The real database makes way only when its own place is needed. In the -wal round it
            // stays, and just the file beside it is odd.
            if (at == stored) fs::rename(stored, folder / "aside");
            thing(at);
            try {
                restart();
                ADD_FAILURE() << "started";
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), HasSubstr("not a plain file"));
            }
            // symlink_status looks at the link itself and doesn't follow it, so this shows that
            // the planted thing is still there.
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at)) || fs::is_fifo(at));
            EXPECT_EQ(files::read(elsewhere), before);
            // Opening the dangling link for writing could have created its target.
            EXPECT_FALSE(fs::exists(folder / "nowhere"));
            fs::remove(at);
            // Puts the database back for the next round and for the plain start at the end, which
            // must work again.
            if (at == stored) fs::rename(folder / "aside", stored);
        }
    }
    restart();
    EXPECT_TRUE(database().GetFeaturesConfig(19));
}

TEST_F(DatabaseManagerTest, FeatureRowsAreReplacedAndHiddenFromOlderVersions) {
    // The time stamp needs more than 32 bits, so it would come back changed if it were narrowed on
    // the way.
    database().SaveFeaturesConfig({.type = 19, .tag1 = "90", .ts = 1LL << 40, .minVersion = 253});
    // This replaces the packaged row for 43. As 254 is too new, the lookup gives nothing and does
    // not fall back to the old row.
    database().SaveFeaturesConfig({.type = 43, .status = 100, .minVersion = 254});
    EXPECT_EQ(database().GetFeaturesConfig(19)->tag1, "90");
    EXPECT_EQ(database().GetFeaturesConfig(19)->ts, 1LL << 40);
    EXPECT_FALSE(database().GetFeaturesConfig(43));
}

TEST_F(DatabaseManagerTest, AFailedListOfFeatureRowsNamesTheRowThatFailedAndStoresNoneOfThem) {
    struct Lines : CrashLog {
        void logOnCrashlytics(std::string_view line) override { lines.emplace_back(line); }
        void logExceptionOnCrashlytics(const std::exception&) override {}
        void setCrashlyticsStateKeyValue(std::string_view, std::string_view) override {}
        std::vector<std::string> lines;
    } crashLog;
    // Refuses type 43 alone. The row for 19 comes before it in the list and is written first, so
    // it has to be undone: its tag1 is 120 again and not 90.
    sql("create trigger refuse before insert on FeaturesConfig when new.type = 43 begin select raise(fail, 'no'); end");
    database().SaveFeaturesConfigs({{.type = 19, .tag1 = "90"}, {.type = 43}, {.type = 50}});
    // Exactly one line: it names the row that failed, and nothing is logged for 19 or 50.
    EXPECT_EQ(crashLog.lines, std::vector<std::string>{"SaveFeaturesConfig 43"});
    EXPECT_EQ(database().GetFeaturesConfig(19)->tag1, "120");
}

TEST_F(DatabaseManagerTest, InactiveMilestonesAreSkipped) {
    // The row for 8 is stored but inactive, so the step from 7 goes straight to 9 and a lookup by
    // id finds nothing.
    database().SaveMileStone({.blockExp = 8, .status = -100});
    EXPECT_EQ(database().GetNextMileStoneDef(7)->blockExp, 9);
    EXPECT_FALSE(database().GetMileStoneDefById(8));
    database().UnlockNextMileStone(7);
    EXPECT_EQ(database().GetSecondLastMileStoneDefById(8)->availed, 1);
}

TEST_F(DatabaseManagerTest, LogoutKeepsOnlyWhatBelongsToTheInstallation) {
    database().SaveUserProfile(newProfile());
    database().UnlockNextMileStone(9);
    // A mix of keys: music and TutorialState must keep this 1, FirstPushDone is set to 100 by the
    // logout, and currentDailyRewardKey has to disappear.
    for (const char* key : {"music", "TutorialState", "FirstPushDone", "currentDailyRewardKey"}) prefs().setInt(key, 1);
    prefs().setString("installDt", "638000000000000000");
    database().CleanLocalDataBaseOnFBLogout();

    EXPECT_FALSE(database().GetUserProfile());
    // The unlocking of the milestone after 9 is undone as well.
    EXPECT_EQ(database().GetMileStoneDefById(10)->offers, 0);
    const std::pair<const char*, Preferences::Value> kept[] = {
        {"music", 1},         {"sounds", 1},   {"TutorialState", 1},    {"FirstPushDone", 100},
        {"PrivacyDone", 100}, {"isReview", 0}, {"isFirstLaunch", "No"}, {"installDt", "638000000000000000"}};
    for (const auto& [key, value] : kept) EXPECT_EQ(prefs().get(key), value) << key;
    for (const char* key : {"currentDailyRewardKey", "themeId", "RewardOnShare"})
        EXPECT_FALSE(prefs().hasKey(key)) << key;
}

TEST_F(DatabaseManagerTest, RemovingThePlayersDataResetsTheTables) {
    database().SaveUserProfile(newProfile());
    // A row the package doesn't have, so its absence afterwards shows that the table was reset and
    // not just topped up.
    database().SaveFeaturesConfig({.type = 5, .os = "ios"});
    database().cleanUpDB();
    EXPECT_FALSE(database().GetUserProfile());
    EXPECT_FALSE(database().GetFeaturesConfig(5));
    EXPECT_EQ(database().GetMileStoneDefById(9)->reward, 32);
    EXPECT_EQ(database().GetMileStoneDefById(9)->duCost, 270);
    // The copy of the packaged database in the data folder goes too.
    EXPECT_FALSE(files::exists(dataPath("2.5.3.sqlite")));
}

TEST_F(DatabaseManagerTest, TheLatestMaintenanceRowIgnoresTheFarFuture) {
    database().SaveSqlsDef({.id = "old", .updatedAt = "2026-01-01 00:00:00"});
    database().SaveSqlsDef({.id = "new", .updatedAt = "2026-03-03 09:00:00"});
    // The latest by date, but ahead of the test's clock. The limit lies between 09:00 and 11:00 on
    // that day, so the row for 09:00 wins.
    database().SaveSqlsDef({.id = "future", .updatedAt = "2026-03-03 11:00:00"});
    EXPECT_EQ(database().GetSqlsWithMaxTs()->id, "new");
}

}  // namespace
}  // namespace solvary
