/*
 * Checks that stored data survives restarts, locks, damage and odd files. Preferences and settings
 * are reached through the platform, while some tests open a second SQLite connection or change the
 * file directly to bring about the fault. A locked file must be left for later, a damaged one
 * moved aside unchanged. Tests that touch the preferences file directly close the platform first,
 * so that it is complete on disk and not in use.
 */
#include <sys/stat.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Sqlite.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

using StorageTest = PlatformTest;

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
    prefs().setInt("count", -7);
    prefs().setFloat("volume", 2);
    prefs().setString("digits", "007");
    prefs().setInt("gone", 1);
    prefs().save();
    // The deletion comes after the last explicit save, so closing has to write it.
    prefs().deleteKey("gone");
    reopen();

    EXPECT_EQ(prefs().getInt("count"), -7);
    EXPECT_EQ(prefs().getFloat("volume"), 2);
    EXPECT_EQ(prefs().getString("digits"), "007");
    // A string of digits is not read as a number; the default comes back.
    EXPECT_EQ(prefs().getInt("digits", -1), -1);
    EXPECT_FALSE(prefs().hasKey("gone"));
}

TEST_F(StorageTest, PreferencesThatMeetALockAreSavedLater) {
    Sqlite other(dataPath("preferences.sqlite"));
    // The other connection holds the lock while save() runs. The failure is logged and not thrown,
    // and the value stays pending until the save below.
    other.transaction([] {
        prefs().setInt("count", 1);
        prefs().save();
    });
    EXPECT_THAT(logged(), testing::HasSubstr("could not be saved"));
    prefs().save();
    EXPECT_EQ(other.query("SELECT * FROM Preferences").size(), 1u);
}

TEST_F(StorageTest, ADamagedFileIsMovedAsideWholeAndNeverOverwritten) {
    const std::string path = dataPath("preferences.sqlite");
    // So many keys make the file long enough for the damage at byte 8192 further down.
    for (int key = 0; key < 2000; ++key) prefs().setInt(std::to_string(key), key);
    platform.reset();
    const std::string sound = *files::read(path);
    // Three kinds of damage: no database at all, one cut in half, and one with a sound start whose
    // bytes 8192 to 12287 are overwritten. The last cannot be noticed from the header.
    const std::pair<std::string, const char*> damages[] = {
        {"This is no database, however long one looks at it.", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged-2"},
        {std::string(sound).replace(8192, 4096, 4096, '\x55'), ".damaged-3"},
    };
    for (const auto& [bytes, suffix] : damages) {
        platform.reset();
        files::write(path, bytes);
        reopen();
        EXPECT_FALSE(prefs().hasKey("1"));
        // The number in the suffix rises, so files moved aside earlier are kept too.
        EXPECT_EQ(files::read(path + suffix), bytes) << suffix;
    }
}

TEST_F(StorageTest, ALockedFileIsReportedAndLeftAlone) {
    const std::string path = folder / "locked.sqlite";
    Sqlite holder(path);
    // In the DELETE journal mode an exclusive lock shuts out readers as well; with a write-ahead
    // log they could still read, and the check would meet no lock.
    holder.script("PRAGMA journal_mode = DELETE; CREATE TABLE t (n); BEGIN EXCLUSIVE");
    EXPECT_THROW(Sqlite::moveAsideIfDamaged(path), SqliteError);
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(StorageTest, TheGamesOwnFilesAreNeitherFollowedAsLinksNorAwaitedAsPipes) {
    namespace fs = std::filesystem;
    const fs::path secret = folder / "secret";
    files::write(secret, "secret");
    const std::string link = dataPath("link"), pipe = dataPath("pipe");
    fs::create_symlink(secret, link);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // Opening a pipe that nobody writes to would block, and /dev/zero never ends, so a plain read
    // would hang the game on either.
    for (const std::string& path : {link, pipe, std::string("/dev/zero")}) {
        EXPECT_FALSE(files::read(path)) << path;
        EXPECT_EQ(files::openToAppend(path), nullptr) << path;
    }
    // Writing replaces the link itself by a regular file; the file it pointed to keeps its
    // content.
    files::write(link, "mine");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(files::read(link), "mine");
    EXPECT_EQ(files::read(secret), "secret");

    // Assets and settings may be links.
    fs::create_symlink(secret, folder / "asset");
    EXPECT_EQ(files::read(folder / "asset"), "secret");
}

TEST_F(StorageTest, AFailedTransactionUndoesOnlyItself) {
    Sqlite database(folder / "t.sqlite");
    database.execute("CREATE TABLE t (n UNIQUE)");
    // The second insert breaks the UNIQUE rule, so the first has to be undone with it.
    const auto insertTwice = [&] {
        for (int i = 0; i < 2; ++i) database.execute("INSERT INTO t VALUES (2)");
    };
    EXPECT_THROW(database.transaction(insertTwice), SqliteError);
    database.transaction([&] {
        database.execute("INSERT INTO t VALUES (1)");
        // The inner failure takes back its own insert of 2, and the outer transaction goes on and
        // commits the 1.
        EXPECT_THROW(database.transaction(insertTwice), SqliteError);
    });
    EXPECT_EQ(database.query("SELECT n FROM t"), (std::vector<SqlRow>{{std::int64_t{1}}}));
}

TEST_F(StorageTest, SettingsAreLaidOverTheDefaults) {
    platform->settings.merge(R"({"developer": {"ids": ["a", "b"], "country": "Peru"}, "n": 5} // a comment)");
    // Objects are merged key by key, so the country stays, but a list is replaced as a whole: "a"
    // and "b" are gone.
    platform->settings.merge(R"({"developer": {"ids": ["c"]}})");
    EXPECT_THAT(platform->settings.list("developer.ids"), testing::ElementsAre("c"));
    EXPECT_EQ(setting("developer.country"), "Peru");
    EXPECT_EQ(setting("n"), "5");
    for (const char* bad : {"", "[]", "{\"a\":"}) EXPECT_ANY_THROW(platform->settings.merge(bad)) << bad;
}

}  // namespace
}  // namespace solvary
