#pragma once

#include <string>
#include <string_view>

/// Keeps the folder of downloaded profile pictures from growing without bound.
namespace solvary::ImageCacheManager {

/// Where the picture of that id is cached. No id leads outside the folder.
std::string pathFor(std::string_view id);

/// Runs each of the two passes if it has not run for a day. Failures go to the crash log.
void checkAndUpdateImagesStorage();
/// Deletes the pictures written more than a day ago.
void checkImagesExpiry();
/// Cuts an overfull folder down to the pictures read most recently.
void checkImagesStorageLimit();

}  // namespace solvary::ImageCacheManager
