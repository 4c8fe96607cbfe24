#pragma once

#include <optional>
#include <vector>

#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"
#include "social/leaderboard/LeaderboardRow.h"
#include "social/leaderboard/LeaderboardTabs.h"
#include "social/list/ListViewManager.h"

namespace solvary {

/// The top 100 of the player's league, country or the world, with the player's own rank below when it is not among
/// them.
class LeaderBoardScreen : public ScreenOf<LeaderboardData> {
public:
    void OnBtnBack() override;

    // These kinds have no tab yet.
    void onBtnFriendsClick();
    void onBtnWeeklyClick() { onTabClick(LeaderBoardTypes::WEEKLY); }
    void onBtnMonthlyClick() { onTabClick(LeaderBoardTypes::MONTHLY); }

    /// Shows rows that the caller already has, as the relative league.
    void loadOffLineLB(const std::vector<LeaderBoard>& rows);
    void refreshListViewScroll() { lvLeaderboard->refreshListViewScroll(); }

private:
    void build() override;
    void onOpen() override;
    void onClose() override;
    void pop();

    void onBtnByGroupClick() { onTabClick(LeaderBoardTypes::GROUP); }
    void onBtnByCountryClick() { onTabClick(LeaderBoardTypes::COUNTRY); }
    void onBtnGlobalClick() { onTabClick(LeaderBoardTypes::GLOBAL); }
    void onTabClick(int type);
    void onBtnLBScoreModeClick();
    void onBtnScoreAboutClick();
    /// Slides the screen home with a little spring.
    void startAnim();
    void onBtnUserImageClick();
    void onMyImageClick();

    void loadLeaderboard(int type, bool isFirst);
    void logEvents(int type) const;
    bool checkAndLoadOfflineLB(int type, bool isFirst);
    void getLeaderboardCallback(int type, int status, const std::vector<LeaderBoard>& rows);
    /// The player has given up waiting, or has read the error.
    void onLoaderPop();

    void showLeaderboard(int type, const std::vector<LeaderBoard>& rows);
    void setCurrentLBBtn(int type);
    void loadLBUI();
    void populateLVLeaderboard();
    /// Brings the player's row into sight, and keeps it there.
    void ShowLBUserStickyScore();
    void loadOwnRank();
    void populateUserLBData(const LeaderBoard& row);
    void hidePlayerRank();
    /// Shows the own row under the list anew.
    void refreshOwnRows();

    void checkAndShowNameChangeDialog();
    void showNameChangeDialog(Action onPop);

    LeaderboardTabs* LBTypeButtons = nullptr;
    kit::ExButton* scoreModeButton = nullptr;
    ListViewManager* lvLeaderboard = nullptr;
    /// Holds the own row under the list.
    Button* ownRank = nullptr;
    LeaderboardRow* userLB = nullptr;

    /// Owns the answers that are awaited; asking anew or giving up drops them.
    Owner request;
    /// Owns the steps that follow the showing of a list, until another replaces it.
    Owner listShown;
    int displayLBType = LeaderBoardTypes::GROUP;
    std::vector<LeaderBoard> currentLBList;
    /// The player is either in the list or below it.
    std::optional<int> ownIndex;
    std::optional<LeaderBoard> userOwnLB;
    bool isOneTimeLoaded = false;
    bool isFullScoreDisplayStatus = false;
    bool isNameChangedScreenShown = false;
};

}  // namespace solvary
