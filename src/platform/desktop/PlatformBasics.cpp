/*
 * Builds the services that need launch options: folders, random numbers and settings. It also
 * turns the live stage into a draw list.
 */
#include "platform/desktop/PlatformBasics.h"

#include <filesystem>

#include "platform/desktop/DataFolder.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

std::string withoutTrailingSlash(const std::string& folder) {
    // Appending "" ends the path in a slash, which `parent_path` then takes off: "/a/b" and
    // "/a/b/" both give "/a/b".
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

PlatformBasics::PlatformBasics(const LaunchOptions& options, std::uint64_t seed)
    : folders(withoutTrailingSlash(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder),
              packagedAssetsFolder()),
      chance(seed) {
    // The packaged settings go in first and the file named at launch is merged over them. A
    // failure in either throws out of the constructor.
    mergeFile(settings, assetPath("settings.json"));
    if (!options.settingsFile.empty()) mergeFile(settings, options.settingsFile);
}

DrawList currentFrame() {
    DrawList list;
    if (Stage* stage = Stage::find()) Painter(list, stage->canvasRect()).paint(stage->everything());
    return list;
}

}  // namespace solvary
