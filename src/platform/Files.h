#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Singleton.h"

namespace solvary {

/// Where the application's files are.
class Folders : public Singleton<Folders> {
public:
    Folders(std::string data, std::string assets) : data(std::move(data)), assets(std::move(assets)) {}

    /// The persistent data folder and the packaged assets, both without a trailing slash.
    const std::string data;
    const std::string assets;
};

std::string dataPath(std::string_view relative);
std::string assetPath(std::string_view relative);

namespace files {

bool exists(const std::string& path);
/// Nothing when the file cannot be read or is not a plain file: a pipe or a device would never end. In the data
/// folder, whose files are the game's own, a link is not followed either.
std::optional<std::string> read(const std::string& path);
/// Creates missing folders and replaces the file durably, whole or not at all, readable by its owner only. A link in
/// its place is replaced, never written through. Throws when it cannot.
void write(const std::string& path, std::string_view bytes);
/// Opens the file to add to its end, creating it readable by its owner only; null when it cannot be opened or is a
/// link or anything but a plain file.
std::FILE* openToAppend(const std::string& path);
/// Throws, with words for the player, when something is at the path that is not a plain file: the game would write
/// through a link to wherever it points, and wait on a pipe for ever.
void refuseUnlessPlain(const std::string& path);
/// Turns outside text (an id, a downloaded name) into one file name that cannot leave its folder.
/// Plain names stay as they are, and different texts give different names.
std::string safeName(std::string_view text);

}  // namespace files
}  // namespace solvary
