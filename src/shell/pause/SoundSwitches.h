#pragma once

#include "foundation/kit/Kit.h"
#include "foundation/records/GameSettings.h"

namespace solvary {

/// Flips `sounds`, `music` or `vibrate`, stores it, and has the music follow.
void flipSetting(bool GameSettings::*setting);

/// The buttons for sound, music and vibration, in a row.
class SoundSwitches : public kit::Stack {
public:
    SoundSwitches();

    /// Shows the settings as they are now.
    void refresh();

private:
    void onBtnSoundClick() { press(&GameSettings::sounds); }
    void onBtnMusicClick() { press(&GameSettings::music); }
    void onBtnVibrationClick() { press(&GameSettings::vibrate); }
    void press(bool GameSettings::*setting);
    kit::ExButton* addSwitch(std::string name, Handler handler);

    kit::ExButton* btnSound;
    kit::ExButton* btnMusic;
    kit::ExButton* btnVibration;
};

}  // namespace solvary
