#include "game_screen/hud/HudLayout.h"

#include "board/GameCore.h"
#include "foundation/kit/Kit.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "game_screen/flow/Navigation.h"
#include "game_screen/hud/HandlerOf.h"
#include "game_screen/hud/PowerUpStrip.h"
#include "game_screen/hud/ScoreDisplay.h"
#include "game_screen/hud/VideoRewardButton.h"

namespace solvary {
namespace {

constexpr float topHeight = 344;
constexpr float menuRowY = -80;
constexpr float scoreY = -252;
constexpr Vec2 menuButtonSize{112, 118};
constexpr float outerButtonX = 460;
constexpr float innerButtonX = 330;
constexpr float dockWingX = 390;

/// Height over width from which a screen has rounded corners and a notch to stay clear of.
constexpr float tallRatio = 2.1f;
constexpr float tallTopShift = 27;
constexpr float tallBottomShift = 15;

float topBannerHeight(float ratio) {
    const bool isTop = globals().isTopBanner && globals().userProfile.isAddFree == Status::NO;
    if (!isTop) return 0;
    return ratio >= 1.9f ? 165 : 150;
}

}  // namespace

HudLayout::HudLayout(GameCore& core, Navigation& navigation, PowerUpSales& sales)
    : core(core),
      scoreTopBar(add<Image>(Sprite(), kit::palette::dimmer)),
      topBanner(add()),
      bottomStripBoard(core.boardMidBtnsRect.add()),
      diamonds(topBanner.add<kit::DiamondCounter>(HANDLER_OF(navigation, onBtnShopDiaClick))),
      score(topBanner.add<ScoreDisplay>()),
      videoAdBtn(bottomStripBoard.add<VideoRewardButton>(HANDLER_OF(navigation, onBtnVideoAdClick))),
      powerUpStrip(add<PowerUpStrip>(sales)) {
    fillParent();
    diamonds.setPosition({0, menuRowY + 4});
    score.setPosition({0, scoreY});
    videoAdBtn.setX(dockWingX);
    addMenuButtons(navigation);
    addShopButton(navigation);
    bottomStripBoard.setActive(false);
    core.newPieces.deleteBtn = powerUpStrip.button(PowerUpTypes::DELETE);
}

void HudLayout::addMenuButtons(Navigation& navigation) {
    const auto addButton = [this](Sprite icon, Handler handler, float x) {
        kit::iconButton(topBanner, std::move(icon), std::move(handler), kit::palette::blue, menuButtonSize)
            .setPosition({x, menuRowY});
    };
    addButton("icons/pause", HANDLER_OF(navigation, onBtnPauseClick), -outerButtonX);
    addButton("icons/settings", HANDLER_OF(navigation, onBtnSettingsClick), -innerButtonX);
    addButton("icons/profile", HANDLER_OF(navigation, onBtnProfileClick), innerButtonX);
    addButton("icons/leaderboard", HANDLER_OF(navigation, onBtnLeaderboardClick), outerButtonX);
}

void HudLayout::addShopButton(Navigation& navigation) {
    auto& shop = bottomStripBoard.add<TaggedButton>(HANDLER_OF(navigation, onBtnShopIconClick), "icons/shop",
                                                    kit::palette::violet);
    shop.setTag("SHOP", false);
    shop.setX(-dockWingX);
}

void HudLayout::showGameControls() {
    bottomStripBoard.setActive(true);
    powerUpStrip.fadeInAvailable();
    videoAdBtn.onVideoAdloaded();
}

void HudLayout::onResize() {
    if (size().x <= 0) return;
    const float ratio = size().y / size().x;
    const bool tall = ratio >= tallRatio;
    const float banner = topBannerHeight(ratio);
    const float top = banner + (tall ? tallTopShift : 0);
    const float bottom = kit::space::banner + (tall ? tallBottomShift : 0);

    scoreTopBar.setActive(banner > 0);
    scoreTopBar.setSize({size().x, banner});
    scoreTopBar.pin(anchor::top, {0, -banner / 2});
    topBanner.pin(anchor::top, {0, -top});
    powerUpStrip.pin(anchor::bottom, {0, bottom + PowerUpStrip::height / 2});
    core.setPlayArea({kit::space::s, top + topHeight, kit::space::s, bottom + PowerUpStrip::height});
}

}  // namespace solvary
