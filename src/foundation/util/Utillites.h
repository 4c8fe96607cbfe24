#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace solvary::Utillites {

/// Fills Globals::gameSettings, stores the default of each missing key and publishes MusicSettingChange.
void loadSettings();
/// Stores the music, sounds and vibration switches.
void saveSettings();

/// Looks only at the brackets at both ends.
bool IsJson(std::string_view text);
std::int64_t GetUnixTimestamp();
/// Whether the device has joined a network; nothing is sent.
bool isInternetAvailable();
/// Opens the game's page in the store of this device.
void openStorePage();
/// Null when the file is missing or no picture.
PicturePtr LoadPNG(const std::string& path);

}  // namespace solvary::Utillites
