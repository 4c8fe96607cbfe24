#include "devtools/screens/DeveloperOptionScreen.h"

#include "board/GameCore.h"
#include "foundation/database/DatabaseManager.h"

namespace solvary {
namespace {

std::optional<FeaturesConfig> weightsRow() {
    auto row = database().GetFeaturesConfig(FeaturesTypes::PiecesProbabs);
    return row && !row->tag2.empty() ? row : std::nullopt;
}

void onPiecesChooseInputPop(const std::string& text) {
    auto row = weightsRow();
    if (!row) return;
    row->tag2 = text;
    database().SaveFeaturesConfig(*row);
    if (auto* core = GameCore::find()) core->values.complexity.updatePiecesProbabs();
}

}  // namespace

void DeveloperOptionScreen::build() {
    auto& panel = kit::dialog(*this, "OPTIONS", HANDLER(OnBtnBack));
    dev::menu(panel, {
                         {"Database", HANDLER(onBtnDB)},
                         {"Piece weights", HANDLER(onBtnPieceWeights)},
                         {"Sounds", HANDLER(onBtnSoundOptions)},
                         {"Vibration", HANDLER(onBtnVibrationOptions)},
                     });
}

void DeveloperOptionScreen::onBtnDB() {
    screens().pushScreen(ScreenType::DevDBScreen, DevDBScreenData{});
}

void DeveloperOptionScreen::onBtnSoundOptions() {
    screens().pushScreen(ScreenType::DeveloperSoundScreen, DeveloperSoundScreenData{});
}

void DeveloperOptionScreen::onBtnVibrationOptions() {
    screens().pushScreen(ScreenType::DeveloperVibrationScreen, DeveloperVibrationScreenData{});
}

void DeveloperOptionScreen::onBtnPieceWeights() {
    if (const auto row = weightsRow()) dev::ask({4, 200, row->tag2, "Prob Values"}, onPiecesChooseInputPop);
}

}  // namespace solvary
