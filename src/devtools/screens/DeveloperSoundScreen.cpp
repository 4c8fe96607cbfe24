#include "devtools/screens/DeveloperSoundScreen.h"

#include <algorithm>
#include <cmath>

#include "foundation/state/UIGlobals.h"
#include "platform/Preferences.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

/// Volumes move in whole steps, so that rounding never keeps one from reaching 0 or 1.
constexpr float stepsToFull = 10;

}  // namespace

void DeveloperSoundScreen::build() {
    auto& panel = kit::dialog(*this, "SOUNDS", HANDLER(OnBtnBack));
    addSound(panel, "Click", UIGlobals::dev_clickKey, playClick);
    addSound(panel, "Merge", UIGlobals::dev_mergKey, [] { sounds().playBlockMergeSfx(); });
    // Its volume is set here, but its play button plays nothing.
    addSound(panel, "Placed", UIGlobals::dev_placedKey, [] {});
    addSound(panel, "Game open", UIGlobals::dev_openKey, [] { sounds().playGameOpenSfx(); });
    addSound(panel, "Game over", UIGlobals::dev_overKey, [] { sounds().playGameOverSfx(); });
}

void DeveloperSoundScreen::addSound(Node& panel, const std::string& caption, const std::string& key, Action play) {
    constexpr Vec2 cell{104, 108};
    auto& row = kit::row(panel, kit::space::s);
    kit::label(row, caption, kit::type::body.aligned(TextAnchor::MiddleLeft), {}, {260, cell.y});
    kit::iconButton(row, "icons/minus", HANDLER_WITH(onBtnDown, key), kit::palette::blue, cell);
    valueLabels[key] = &kit::label(row, "", kit::type::body, {}, cell);
    kit::iconButton(row, "icons/plus", HANDLER_WITH(onBtnUp, key), kit::palette::blue, cell);
    kit::iconButton(row, "icons/play", {"onBtnPlay:" + key, std::move(play)}, kit::palette::green, cell);
}

void DeveloperSoundScreen::onOpen() {
    for (const auto& [key, label] : valueLabels) {
        sounds().effectVolumes[key] = prefs().getFloat(key, 1);
        changeVolume(key, 0);
    }
}

void DeveloperSoundScreen::onClose() {
    for (const auto& [key, volume] : sounds().effectVolumes) prefs().setFloat(key, volume);
}

void DeveloperSoundScreen::changeVolume(const std::string& key, int steps) {
    float& volume = sounds().effectVolumes[key];
    volume = std::clamp(std::round(volume * stepsToFull) + static_cast<float>(steps), 0.f, stepsToFull) / stepsToFull;
    valueLabels.at(key)->setText(fmt::format("{}", volume));
}

}  // namespace solvary
