#pragma once

#include "services/screens/Prize.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {

/// Announces an ad break and its reward, on some days with a sum to ponder. Leaving it early forfeits the reward.
class AdBreakScreen : public ScreenOf<AdBreakScreenData> {
public:
    void OnBtnBack() override { close(); }

private:
    void build() override;
    void onOpen() override;
    void showTable(int multi);
    void onBtnOk() { OnBtnBack(); }
    void onAdbreakInterstitialClosed() { pop(); }
    void pop() { finish(); }

    Prize* prize = nullptr;
    Label* message = nullptr;
    Node* table = nullptr;
    Label* secondFactor = nullptr;
    Label* answer = nullptr;
};

}  // namespace solvary
