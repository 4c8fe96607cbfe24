#pragma once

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
std::optional<std::string> read(const std::string& path);
/// Creates missing folders and replaces the file durably, whole or not at all. Throws when it cannot.
void write(const std::string& path, std::string_view bytes);
/// Turns outside text (an id, a downloaded name) into one file name that cannot leave its folder.
/// Plain names stay as they are, and different texts give different names.
std::string safeName(std::string_view text);

}  // namespace files
}  // namespace solvary
