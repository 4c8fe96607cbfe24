#pragma once

#include <optional>

#include "shell/screens/Screen.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {

/// Plays one rewarded video for the screen that asked, and answers once whether it paid out. It has no look of its own.
class VideoAd : public ScreenOf<VideoAdData> {
public:
    void OnBtnBack() override;
    /// Acts as if the advert policy had answered that status, and counts a video for the quests.
    void testCase(int state);

private:
    void build() override {}
    void onOpen() override;
    void onClose() override { restoreMusic(); }
    void onDestroy() override { restoreMusic(); }

    void showVideoAd();
    void videoAdCallBack(int status);
    void showVideoError();
    void onLoaderPop() { pop(); }
    void popWithLoader();
    void pop() { finish(isVideoCompleted); }
    void resetVariables();
    void silenceMusic();
    void restoreMusic();

    /// Outlives the opening: a video that starts after the time-out must still take the error dialog away.
    Owner request;
    /// The player's setting, while it is overridden.
    std::optional<bool> musicStatus;
    bool isVideoCompleted = false;
    bool isVideoStarted = false;
    bool showVideoInfoPanelOnTop = false;
};

}  // namespace solvary
