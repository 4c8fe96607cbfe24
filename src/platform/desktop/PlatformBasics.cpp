#include "platform/desktop/PlatformBasics.h"

#include <filesystem>

#include "platform/desktop/DataFolder.h"

namespace solvary {
namespace {

std::string withoutTrailingSlash(const std::string& folder) {
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

void mergeFile(AppSettings& settings, const std::string& path) {
    const auto json = files::read(path);
    if (!json) throw std::runtime_error("the settings file " + path + " cannot be read");
    try {
        settings.merge(*json);
    } catch (const std::exception& error) {
        throw std::runtime_error("the settings file " + path + " cannot be used: " + error.what());
    }
}

}  // namespace

PlatformBasics::PlatformBasics(const std::string& dataFolder, const std::string& settingsFile, std::uint64_t seed)
    : folders(withoutTrailingSlash(dataFolder), packagedAssetsFolder()), chance(seed) {
    mergeFile(settings, assetPath("settings.json"));
    if (!settingsFile.empty()) mergeFile(settings, settingsFile);
}

}  // namespace solvary
