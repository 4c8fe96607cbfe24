/*
 * Moves the player's settings between the preference store and the shared state, and offers small
 * helpers for time, network, store page and pictures. One table ties each switch's key to its
 * member and default, so loading and saving cannot drift apart.
 */
#include "foundation/util/Utillites.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace solvary::Utillites {
namespace {

struct Switch {
    const char* key;
    bool GameSettings::*member;
    bool onAtFirst;
};

constexpr Switch switches[] = {
    {"music", &GameSettings::music, false},
    {"sounds", &GameSettings::sounds, true},
    {"vibrate", &GameSettings::vibrate, true},
};

int readOrStore(std::string_view key, int initial) {
    // Stores the default at the first read, so a later change of the default does not reach
    // players who already have the key.
    if (!prefs().hasKey(key)) prefs().setInt(key, initial);
    return prefs().getInt(key, initial);
}

}  // namespace

void loadSettings() {
    GameSettings& settings = globals().gameSettings;
    // Only a stored 1 means on; any other number reads as off.
    for (const Switch& each : switches) settings.*each.member = readOrStore(each.key, each.onAtFirst) == 1;
    settings.selectedThemeId = readOrStore("themeId", GameSettings::defaultThemeId);
    // Published last, so that a listener finds every setting filled in.
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

void saveSettings() {
    // The theme is not in the table, so it is not written here.
    for (const Switch& each : switches) prefs().setInt(each.key, globals().gameSettings.*each.member);
    prefs().save();
}

bool IsJson(std::string_view text) {
    const std::string_view core = text::trimmed(text);
    // "{oops}" passes, while "[1}" and an empty text do not; a real parse can still fail
    // afterwards.
    return (core.starts_with('{') && core.ends_with('}')) || (core.starts_with('[') && core.ends_with(']'));
}

std::int64_t GetUnixTimestamp() {
    return Clock::instance().utcNow().unixSeconds();
}

bool isInternetAvailable() {
    return device().reachability() != Reachability::None;
}

void openStorePage() {
    device().openUrl(Constants::storeAppUrl());
}

PicturePtr LoadPNG(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    return bytes ? Pictures::instance().decode(*bytes) : nullptr;
}

}  // namespace solvary::Utillites
