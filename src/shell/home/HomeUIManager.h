#pragma once

#include <any>
#include <string>

#include "foundation/kit/Kit.h"
#include "foundation/widgets/BlockDummy.h"
#include "platform/Singleton.h"
#include "shell/screens/ScreenType.h"

namespace solvary {

/// The home scene: the player's figures, the way into a game, and the entries to every other screen.
class HomeUIManager : public Node, public Singleton<HomeUIManager> {
public:
    /// The diamond counter's icon and label, for diamonds to fly to.
    Node& diaImage() { return diamonds->icon(); }
    Label& diaText() { return diamonds->label(); }

    /// Refreshes the figures after a screen, and reloads the scene if that screen changed the account.
    void updateCurrentScreen();
    /// Its entry is hidden.
    void OnBtnQuestClick();

    void onCreate() override;
    /// The video button follows the bus while the home screen is enabled.
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onDestroy() override;

private:
    void buildTopBar();
    void buildShowcase();
    void buildMenu();

    void OnBtnPlayClick();
    void OnBtnDailyDRClick();
    void onBtnLeaderboardIconClick();
    void onBtnLeaderboardBestScoreClick() { onBtnLeaderboardIconClick(); }
    void onBtnShopIconClick();
    void onBtnShopDiaClick() { onBtnShopIconClick(); }
    void onBtnProfileClick();
    void onBtnSettingsClick();
    void onBtnVideoAdClick();

    void open(ScreenType type, const std::any& data);
    Action refreshOnPop();
    void btnsClickConfig();
    void onVideoAdPop(bool isGiveReward);
    void checkForNoti();
    void updateVideoRewardText();
    void onVideoAdloaded();
    void setMaxBlockValue();
    void checkAndShowNewDailyReward();

    Node* topBar = nullptr;
    kit::DiamondCounter* diamonds = nullptr;
    Label* bestScore = nullptr;
    BlockDummy* maxBlock = nullptr;
    Node* dailyQuest = nullptr;
    Node* dailyQuestNoti = nullptr;
    kit::ExButton* btnVideo = nullptr;
    Label* videoAdRewardText = nullptr;
    int maxBlockValue = 1;
    Owner listening;
    /// The account when the last screen was opened.
    std::string userId;
};

}  // namespace solvary
