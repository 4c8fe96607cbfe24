#pragma once

#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

class ListViewManager;

/// The diamond shop. Its one offer is diamonds for a video; while no video is ready it waits behind the loader.
class ShopManager : public ScreenOf<ShopData> {
public:
    void OnBtnBack() override;

protected:
    void build() override;
    void onOpen() override;

private:
    enum class State { Offering, Waiting, Paying };

    void onVideoAdLoadedEvent();
    void loadShop();
    void populateLVShop(bool hasVideo);
    void updateStars();
    void waitForVideo();
    void lvShopBtnClickHandler();
    void onVideoAdPop(bool isGiveReward);
    void reloadWhenUncovered();
    void leave();

    Label* starText = nullptr;
    ListViewManager* listViewShop = nullptr;

    State state = State::Offering;
    bool wereInterstitialsBlocked = false;
};

}  // namespace solvary
