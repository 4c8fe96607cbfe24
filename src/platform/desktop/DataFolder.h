#pragma once

#include <string>

#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvary {

/// $XDG_DATA_HOME/solvary.
std::string defaultDataFolder();
/// The folder "assets" beside the executable, as in a build, or else the installed assets, found relative to the
/// executable so that the installation can be moved as a whole.
std::string packagedAssetsFolder();

/// Holds a data folder for one running copy of the game. The hold ends with the process, however that ends.
class DataFolderLock {
public:
    /// Creates the folder. Throws when it cannot be written or another copy holds it.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

/// The data folder, held and with its preferences open.
struct OpenDataFolder {
    DataFolderLock lock{Folders::instance().data};
    Preferences preferences{dataPath("preferences.sqlite")};
};

}  // namespace solvary
