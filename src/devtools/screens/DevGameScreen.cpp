#include "devtools/screens/DevGameScreen.h"

#include <cmath>

#include "platform/Preferences.h"
#include "platform/Text.h"

namespace solvary {
namespace {

constexpr const char* mergeDistanceKey = "MergeDistance";
constexpr float defaultMergeDistance = 0.5f;

void OnMergeDistanceValChange(const std::string& typed) {
    const auto value = text::toDouble(typed);
    if (value && std::isfinite(static_cast<float>(*value)))
        prefs().setFloat(mergeDistanceKey, static_cast<float>(*value));
}

}  // namespace

void DevGameScreen::build() {
    auto& panel = kit::dialog(*this, "GAME TUNING", HANDLER(OnBtnBack));
    kit::message(panel, "Merge distance");
    mergeDistanceInput = &kit::textField(panel);
}

void DevGameScreen::onOpen() {
    mergeDistanceInput->onChange = nullptr;
    mergeDistanceInput->setText(fmt::format("{}", prefs().getFloat(mergeDistanceKey, defaultMergeDistance)));
    mergeDistanceInput->onChange = OnMergeDistanceValChange;
}

}  // namespace solvary
