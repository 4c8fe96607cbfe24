#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace solvary {

namespace fs = std::filesystem;

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "solvary";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data");
    return fs::path(home) / ".local/share/solvary";
}

std::string packagedAssetsFolder() {
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::is_directory(executableFolder / "assets")) return executableFolder / "assets";
    return (executableFolder / SOLVARY_INSTALLED_ASSETS).lexically_normal();
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    // The folder holds the player's e-mail address and account names. What the game makes, then and later, is for
    // the owner's eyes only: a folder it makes is 0700 and a file 0600, also those of SQLite and the worker threads.
    // What was there before is left as it is, for `--data` may name a folder that holds other things.
    ::umask(S_IRWXG | S_IRWXO);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        const std::string path = folder + "/lock";
        files::refuseUnlessPlain(path);
        if (::access(folder.c_str(), W_OK) == 0) {
            descriptor =
                ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
        }
        if (descriptor < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::system_error(error, "the data folder " + folder + " cannot be written");

    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error("the data folder " + folder + " is in use by another running copy");
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor);
}

}  // namespace solvary
