/*
 * Names the cached pictures and clears them out in two passes, one by age and one by number. The
 * daily check runs age first, so the count is taken on what is left, and each pass has its own
 * date in the preferences. Both passes judge files by the times that the file system keeps, so no
 * index has to be kept in step.
 */
#include "foundation/util/ImageCacheManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/ports/CrashLog.h"
#include "foundation/util/Utillites.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvary::ImageCacheManager {
namespace {

namespace fs = std::filesystem;

constexpr TimeSpan oneDay = TimeSpan::days(1);
constexpr std::size_t mostFiles = 500;
constexpr std::size_t filesAfterTrim = 401;

struct CachedFile {
    fs::path path;
    std::int64_t written;  ///< Unix seconds, as is `read`.
    std::int64_t read;
};

std::string folder() {
    return dataPath("Images");
}

std::vector<CachedFile> listFiles() {
    // Iterating over a folder that does not exist would throw, as on a first start.
    fs::create_directories(folder());
    std::vector<CachedFile> listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
        struct stat status {};  // The standard library does not tell when a file was last read.
        if (::stat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            listed.push_back({entry.path(), status.st_mtime, status.st_atime});
        }
    }
    return listed;
}

bool isStale(std::int64_t unixSeconds) {
    // Strictly more than 86,400 seconds; a time in the future gives a negative age and is not
    // stale.
    return static_cast<double>(Utillites::GetUnixTimestamp() - unixSeconds) > oneDay.totalSeconds();
}

void runDaily(std::string_view key, void (*pass)()) {
    // A date that does not read ends the check.
    const DateTime last = prefs().readDate(key, now() - TimeSpan::days(30));
    if (now() <= last + oneDay) return;
    // Stamped first, so that a pass that fails is not tried at every start.
    prefs().setDate(key, now());
    pass();
}

}  // namespace

std::string pathFor(std::string_view id) {
    return folder() + '/' + files::safeName(id) + ".jpg";
}

void checkAndUpdateImagesStorage() {
    try {
        // Both share one try block: when the first throws, the second waits for the next call.
        runDaily("LastImageExpiryCheck", checkImagesExpiry);
        runDaily("LastImageStorageCheck", checkImagesStorageLimit);
    } catch (const std::exception& error) {
        logExceptionOnCrashlytics(error);
    }
}

void checkImagesExpiry() {
    // The list is complete before anything is removed, so the folder does not change under its
    // iterator.
    for (const CachedFile& file : listFiles()) {
        if (isStale(file.written)) fs::remove(file.path);
    }
}

void checkImagesStorageLimit() {
    std::vector<CachedFile> cached = listFiles();
    if (cached.size() <= mostFiles) return;
    for (const CachedFile& file : cached) {
        if (isStale(file.written) || isStale(file.read)) fs::remove(file.path);
    }

    // Listed again because the stale files are gone, which may already be enough.
    cached = listFiles();
    if (cached.size() <= mostFiles) return;
    std::ranges::stable_sort(cached, std::greater(), &CachedFile::read);
    // Newest reads come first, so the tail holds those unread for longest. With 501 files, entries
    // 401 to 500 go and 401 files stay, which leaves room before the next trim.
    for (std::size_t i = filesAfterTrim; i < cached.size(); ++i) fs::remove(cached[i].path);
}

}  // namespace solvary::ImageCacheManager
