#pragma once

namespace solvary {

/// The player's switches, kept in the preference store by Utillites.
struct GameSettings {
    static constexpr int defaultThemeId = 701;

    bool sounds = false;
    bool music = false;
    bool vibrate = false;
    int selectedThemeId = 0;
};

}  // namespace solvary
