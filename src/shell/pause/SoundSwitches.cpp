/*
 * Flips the sound, music and vibration settings and draws their buttons. A press plays the click,
 * flips the flag in the shared `globals().gameSettings`, stores it in the preferences and redraws
 * the row from that same record. Code that calls `flipSetting` directly has to call `refresh` for
 * open buttons to follow.
 */
#include "shell/pause/SoundSwitches.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/state/Globals.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

// Whatever is neither sounds nor music gets "vibrate", so a further setting needs its own case
// here.
const char* keyOf(bool GameSettings::*setting) {
    if (setting == &GameSettings::sounds) return "sounds";
    return setting == &GameSettings::music ? "music" : "vibrate";
}

void show(kit::ExButton& button, const std::string& icon, bool on) {
    button.setIcon(icon + (on ? "_on" : "_off"));
    button.setInk(on ? kit::palette::blue : kit::palette::grey);
}

}  // namespace

void flipSetting(bool GameSettings::*setting) {
    bool& flag = globals().gameSettings.*setting;
    flag = !flag;
    prefs().setInt(keyOf(setting), flag ? 1 : 0);
    // Published after the flag has changed, so a subscriber that reads it finds the new value.
    if (setting == &GameSettings::music) EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

SoundSwitches::SoundSwitches()
    : Stack(Axis::Across, kit::space::l),
      btnSound(addSwitch("Sound", HANDLER(onBtnSoundClick))),
      btnMusic(addSwitch("Music", HANDLER(onBtnMusicClick))),
      btnVibration(addSwitch("Vibration", HANDLER(onBtnVibrationClick))) {
    // On an iPad the button is made but inactive, which lets `refresh` use the pointer unchecked.
    btnVibration->setActive(!device().info().isIPad());
}

kit::ExButton* SoundSwitches::addSwitch(std::string name, Handler handler) {
    auto& button = kit::iconButton(*this, {}, std::move(handler), kit::palette::blue, {170, 160});
    kit::caption(button, std::move(name));
    return &button;
}

void SoundSwitches::refresh() {
    const GameSettings& settings = globals().gameSettings;
    show(*btnSound, "icons/sound", settings.sounds);
    show(*btnMusic, "icons/music", settings.music);
    show(*btnVibration, "icons/vibration", settings.vibrate);
}

void SoundSwitches::press(bool GameSettings::*setting) {
    sounds().playClickEffects();
    flipSetting(setting);
    refresh();
}

}  // namespace solvary
