#pragma once

#include "foundation/kit/Kit.h"
#include "platform/engine/ScrollView.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

/// Lets a seasoned player buy the block that a new game starts from. It always closes with a block.
/// Built anew for each game.
class BlockSelectionScreen : public ScreenOf<BlockSelectionScreenData> {
public:
    void OnBtnBack() override;

protected:
    void build() override;
    void onOpen() override;

private:
    void fillStrip();
    void startSelectedBlockAnim(int index);
    /// Where the glow and the outline of a candidate stand on the strip.
    Vec2 centreOf(int index) const;
    void updateScreenUi();
    void onVideoAdloaded();
    /// Slides the strip so that its middle candidates are in view. Nothing calls it; a control may.
    void scrolltoCurrentItem();

    void onBlockClick(int index);
    void onBtnPlay();
    void onBtnVideoAdClick();
    void onShopClick();
    void openShop();
    void pop(int index);

    kit::Dialog* dialog = nullptr;
    Label* userDiamondsText = nullptr;
    ScrollView* strip = nullptr;
    Image* spinnerImageRect = nullptr;
    Node* blockOutlineImage = nullptr;
    kit::ExButton* videoAdBtn = nullptr;
    std::vector<Node*> blocks;

    int selectedIndex = 0;
    /// The glow has been placed once, after the pause of the first selection.
    bool spinnerImagePosSetBefore = false;
};

}  // namespace solvary
