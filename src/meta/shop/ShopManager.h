#pragma once

#include <vector>

#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"
#include "social/list/ListViewItemDesc.h"

namespace solvary {

class ListViewManager;

/// The diamond shop. Its one offer is diamonds for a video; while there is none, the loader covers the shop, and
/// dismissing the loader closes the shop too.
class ShopManager : public ScreenOf<ShopData> {
public:
    void OnBtnBack() override;

protected:
    void build() override;
    void onOpen() override;

private:
    void onVideoAdLoadedEvent();
    void loadShop();
    void populateLVShop(std::vector<ListViewItemDesc> shopRows);
    void updateStars();
    void lvShopBtnClickHandler(const std::string& id);
    void onVideoAdPop(bool isGiveReward);
    void onLoaderPopAtStart();
    /// Fits the list to a tall screen. Nothing calls it; a control may.
    void setLayoutScale();
    /// A developer's counter: its third call drops the first row. Nothing calls it; a control may.
    void test();

    Label* starText = nullptr;
    ListViewManager* listViewShop = nullptr;
    std::vector<ListViewItemDesc> rows;

    bool waitingForResponse = false;
    int isloaded = 0;
};

}  // namespace solvary
