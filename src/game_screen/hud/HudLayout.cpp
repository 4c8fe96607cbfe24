/*
 * Builds the rows around the board and fits them to the screen. The constructor sets the places
 * that hold for every screen, and onResize works out the heights that depend on its shape and on a
 * banner at the top. The board gets its area first, because the score row is then placed by where
 * the board ended up. The power-up strip hangs on the board's own dock area and not on this node.
 */
#include "game_screen/hud/HudLayout.h"

#include <algorithm>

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

constexpr float menuRowHeight = 146;
constexpr float menuRowY = -78;
constexpr float scoreRowHeight = 180;
constexpr Vec2 menuButtonSize{112, 118};
constexpr float outerButtonX = 460;
constexpr float innerButtonX = 330;
/// The shop and the video button are as wide as the menu's buttons above them.
constexpr float sideButtonScale = menuButtonSize.x / TaggedButton::faceSize.x;
constexpr float sideButtonY = 14;
constexpr float dockToBanner = 10;

/// Height over width from which a screen has rounded corners and a notch to stay clear of.
constexpr float tallRatio = 2.1f;

/// What moves on such a screen.
struct TallShifts {
    // A screen below the tall ratio uses these zeros, so nothing shifts there.
    float topDown = 0, bottomUp = 0, scoreUp = 0, boardDown = 0;
};
constexpr TallShifts tallShifts{.topDown = 27, .bottomUp = 15, .scoreUp = 45, .boardDown = 5};

}  // namespace

// Members are initialised in the order of their declaration, so the header must keep the rows
// ahead of the things that are added to them.
HudLayout::HudLayout(GameCore& core, Navigation& navigation, PowerUpSales& sales)
    : core(core),
      scoreTopBar(add<Image>(Sprite(), kit::palette::dimmer)),
      topBanner(add()),
      scoreRow(add()),
      bottomStripBoard(scoreRow.add()),
      diamonds(topBanner.add<kit::DiamondCounter>(HANDLER_OF(navigation, onBtnShopDiaClick))),
      score(scoreRow.add<ScoreDisplay>()),
      videoAdBtn(bottomStripBoard.add<VideoRewardButton>(HANDLER_OF(navigation, onBtnVideoAdClick))),
      powerUpStrip(core.boardMidBtnsRect.add<PowerUpStrip>(sales)) {
    fillParent();
    diamonds.setPosition({0, menuRowY + 4});
    addMenuButtons(navigation);
    addSideButtons(navigation);
    // Stays hidden, with the shop and video buttons in it, until showSideButtons.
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

void HudLayout::addSideButtons(Navigation& navigation) {
    auto& shop = bottomStripBoard.add<TaggedButton>(HANDLER_OF(navigation, onBtnShopIconClick), "icons/shop",
                                                    kit::palette::violet);
    shop.setTag("SHOP", false);
    shop.setPosition({-outerButtonX, sideButtonY});
    shop.setScale(sideButtonScale);
    videoAdBtn.setPosition({outerButtonX, sideButtonY});
    videoAdBtn.setScale(sideButtonScale);
}

void HudLayout::showGameControls() {
    showSideButtons();
    powerUpStrip.fadeInAvailable();
    videoAdBtn.onVideoAdloaded();
}

// The height is 165 on a screen at least 1.9 times as high as wide, and 150 otherwise. Without a
// banner the bar is hidden and the answer is 0, so the rows below move up.
float HudLayout::setScreenForBannerAd(bool isTop) {
    constexpr float higherBannerRatio = 1.9f;
    const float height = size().y / size().x >= higherBannerRatio ? 165 : 150;
    scoreTopBar.setActive(isTop);
    scoreTopBar.setSize({size().x, height});
    scoreTopBar.pin(anchor::top, {0, -height / 2});
    return isTop ? height : 0;
}

void HudLayout::onResize() {
    // The ratios below divide by the width.
    if (size().x <= 0) return;
    const TallShifts shifts = size().y / size().x >= tallRatio ? tallShifts : TallShifts{};
    // The player's profile has a say as well: unless isAddFree is NO, no room is kept at the top.
    const bool hasTopBanner = globals().isTopBanner && globals().userProfile.isAddFree == Status::NO;
    const float top = setScreenForBannerAd(hasTopBanner) + shifts.topDown;

    topBanner.pin(anchor::top, {0, -top});
    // The margins are counted inward from the screen's edges. boardDown is added at the top and
    // taken off at the bottom, so the area moves down by 5 and keeps its height.
    core.setPlayArea({.left = kit::space::s,
                      .top = top + menuRowHeight + scoreRowHeight + shifts.boardDown,
                      .right = kit::space::s,
                      .bottom = kit::space::banner + dockToBanner + shifts.bottomUp - shifts.boardDown});

    // The score stays with the board where there is height to spare.
    const float onBoard = core.board.worldRect().max.y + scoreRowHeight / 2 + shifts.scoreUp;
    // The row's centre when it sits right under the menu. On a screen of 1080 by 1920 without a
    // banner that is 960 - 0 - 146 - 90 = 724.
    const float underMenu = size().y / 2 - top - menuRowHeight - scoreRowHeight / 2;
    // Heights grow upward from the middle, so the smaller value is the lower place. The score
    // therefore never climbs into the menu row.
    scoreRow.setY(std::min(onBoard, underMenu));
}

}  // namespace solvary
