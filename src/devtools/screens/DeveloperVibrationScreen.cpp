#include "devtools/screens/DeveloperVibrationScreen.h"

#include <array>

#include "foundation/state/UIGlobals.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace solvary {
namespace {

/// By `HapticKind`.
constexpr std::array kindNames{"Selection",   "Success",      "Warning",     "Failure",
                               "LightImpact", "MediumImpact", "HeavyImpact", "None"};

}  // namespace

void DeveloperVibrationScreen::build() {
    auto& panel = kit::dialog(*this, "VIBRATION", HANDLER(OnBtnBack));
    std::vector<dev::MenuEntry> kinds;
    for (int index = 0; const char* name : kindNames) {
        kinds.push_back({name, HANDLER_WITH(onKindClick, index)});
        ++index;
    }
    choices = dev::menu(panel, std::move(kinds)).findAll<kit::ExButton>();
    vibTypeText = &kit::message(panel);
    dev::menu(panel, {{"Test", HANDLER(onBtnTestClick)}, {"Select", HANDLER(onBtnSelectClick), kit::palette::green}});
}

void DeveloperVibrationScreen::onOpen() {
    onKindClick(static_cast<int>(uiGlobals().hapticType));
    vibTypeText->setText(kindNames.at(chosen));
}

void DeveloperVibrationScreen::onKindClick(int index) {
    chosen = index;
    for (kit::ExButton* choice : choices)
        choice->setInk(choice == choices.at(chosen) ? kit::palette::violet : kit::palette::grey);
}

void DeveloperVibrationScreen::onBtnTestClick() {
    log::debug("Selected Item = {}", chosen);
    device().vibrate(static_cast<HapticKind>(chosen));
}

void DeveloperVibrationScreen::onBtnSelectClick() {
    uiGlobals().hapticType = static_cast<HapticKind>(chosen);
    vibTypeText->setText(kindNames.at(chosen));
}

}  // namespace solvary
