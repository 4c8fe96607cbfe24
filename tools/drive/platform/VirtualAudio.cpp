#include "drive/platform/VirtualAudio.h"

#include "drive/platform/Reports.h"
#include "platform/Files.h"

namespace solvary {

void VirtualAudio::play(std::string_view name, float volume) {
    const std::string sound(name);
    // The real mixer only logs this; here it should fail a test.
    if (!files::exists(assetPath("sounds/" + sound + ".wav"))) throw std::runtime_error("There is no sound " + sound);
    Reports::instance().add({"sound", sound, {{"volume", volume}}});
}

void VirtualAudio::playMusic(std::string_view name, float volume) {
    if (music != name) play(name, volume);
    music = name;
}

}  // namespace solvary
