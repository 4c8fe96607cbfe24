/*
 * Checks how cached pictures are removed, by age once a day and by number when the folder is too
 * full. Files are given made-up write and read times, and the platform clock is then moved
 * forward, so no test waits.
 */
#include <utime.h>

#include <filesystem>
#include <fstream>

#include "FoundationTest.h"
#include "foundation/util/ImageCacheManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvary {
namespace {

using namespace ImageCacheManager;

class ImageCacheManagerTest : public FoundationTest {
protected:
    void cache(const std::string& id, TimeSpan writtenAgo, TimeSpan readAgo) {
        std::filesystem::create_directories(dataPath("Images"));
        std::ofstream(pathFor(id)) << id;
        // utimbuf takes the access time first and the modification time second, so the read age
        // precedes the write age here.
        const utimbuf times{(now() - readAgo).unixSeconds(), (now() - writtenAgo).unixSeconds()};
        utime(pathFor(id).c_str(), &times);
    }

    static bool isCached(const std::string& id) { return files::exists(pathFor(id)); }
};

TEST_F(ImageCacheManagerTest, DayOldPicturesGoOnceADay) {
    cache("old", TimeSpan::hours(25), TimeSpan::minutes(1));
    cache("young", TimeSpan::hours(23), TimeSpan::hours(23));
    checkAndUpdateImagesStorage();
    EXPECT_FALSE(isCached("old"));

    // By now "young" is 47 hours old, yet it stays: exactly 24 hours after the last check is still
    // too soon, and one more second lets the check run.
    platform->clock.advance(TimeSpan::hours(24));
    checkAndUpdateImagesStorage();
    EXPECT_TRUE(isCached("young"));
    platform->clock.advance(TimeSpan::seconds(1));
    checkAndUpdateImagesStorage();
    EXPECT_FALSE(isCached("young"));

    // A stored date that does not read ends the check, also the pass that would come after it.
    cache("older", TimeSpan::hours(25), {});
    platform->clock.advance(TimeSpan::hours(25));
    prefs().setString("LastImageExpiryCheck", "yesterday");
    const std::string storageCheck = prefs().getString("LastImageStorageCheck");
    checkAndUpdateImagesStorage();
    EXPECT_TRUE(isCached("older"));
    EXPECT_EQ(prefs().getString("LastImageStorageCheck"), storageCheck);
}

TEST_F(ImageCacheManagerTest, AnOverfullFolderKeepsThePicturesReadLast) {
    for (int i = 1; i <= 500; ++i) cache(std::to_string(i), {}, TimeSpan::seconds(i));
    checkImagesStorageLimit();
    EXPECT_TRUE(isCached("500"));

    // This is picture 501. Those numbered 0 to 400 stay, so one picture too many removes the 100
    // read longest ago.
    cache("0", {}, {});
    checkImagesStorageLimit();
    EXPECT_TRUE(isCached("400"));
    EXPECT_FALSE(isCached("401"));
}

}  // namespace
}  // namespace solvary
