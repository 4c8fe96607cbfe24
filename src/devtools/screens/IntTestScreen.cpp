#include "devtools/screens/IntTestScreen.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/adverts/AdsReviewManager.h"
#include "services/adverts/ApplovinManager.h"
#include "shell/dialogs/InfoDialog.h"

namespace solvary {
namespace {

constexpr float refreshSeconds = 2;

InterstitialSlot& interstitials() {
    return ApplovinManager::instance().interstitials;
}

}  // namespace

void IntTestScreen::build() {
    auto& list = dev::scrollingColumn(kit::page(*this, "INTERSTITIALS", HANDLER(OnBtnBack)));
    dev::menu(list,
              {
                  {"Show", dev::clicking(HANDLER(onBtnShow)), kit::palette::green},
                  {"Ad debugger", dev::clicking(HANDLER(onBtnDebugger))},
                  {"Test A", dev::clicking(HANDLER(onBtnTestA)), kit::palette::violet},
                  {"Test B", dev::clicking(HANDLER(onBtnTestB)), kit::palette::violet},
              },
              dev::pageWidth);
    for (Label** label : {&currentTestText, &INTLoadText, &intHighText, &intMedText, &intMainText, &intOldText}) {
        *label = &dev::output(list, dev::pageWidth);
    }
}

void IntTestScreen::refreshSoon() {
    tween::after(opening, refreshSeconds, [this] {
        updateInfoTexts();
        refreshSoon();
    });
}

void IntTestScreen::updateInfoTexts() {
    intHighText->setText(fmt::format("High INT count: {}", globals().intHigh.get()));
    intMedText->setText(fmt::format("Med INT count: {}", globals().intMed.get()));
    intMainText->setText(fmt::format("Main INT count: {}", globals().intMain.get()));
    intOldText->setText(fmt::format("Existig INT count: {}", globals().intOld.get()));
    currentTestText->setText(globals().isIntBidFloorActive ? "Test Name: Test B" : "Test Name: Test A");
    const char* state = interstitials().isInterstitialLoaded() ? "Loaded" : "Waiting to load";
    INTLoadText->setText(fmt::format("{} INT for ad unit:\n{}", state, interstitials().getCurrentINTAdUnit()));
}

void IntTestScreen::onBtnDebugger() {
    ApplovinManager::instance().showMediationDebugger();
}

void IntTestScreen::onBtnShow() {
    if (!interstitials().isInterstitialLoaded()) {
        return showInfo("No Ad", "INT not loaded for INT ad unit: " + interstitials().getCurrentINTAdUnit());
    }
    AdsReviewManager::instance().onAdShown(false);
    interstitials().showInterstitial(AdPlacements::PausedScreen);
}

void IntTestScreen::chooseTest(bool usesWaterfall) {
    globals().isIntBidFloorActive = usesWaterfall;
    prefs().setInt("TestB", usesWaterfall ? Status::YES : Status::NO);
    showInfo("Restart", "Plz Restart the app", [] { device().quit(); });
}

}  // namespace solvary
