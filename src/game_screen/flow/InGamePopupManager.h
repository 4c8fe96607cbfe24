#pragma once

#include <any>

#include "game_screen/flow/PopupQueue.h"
#include "platform/DateTime.h"
#include "shell/screens/ScreenType.h"

namespace solvary {

class GameHud;

/// The two prompts that may come between moves: the request for a review, and for the permission to notify.
class InGamePopupManager : private Owner {
public:
    explicit InGamePopupManager(GameHud& hud) : hud(hud) {}

    void setUp();
    /// Time in the background does not count.
    void onResume();
    /// Answers whether a prompt is being shown.
    bool onMergeCheckAndShowPopup(int mergeCount);
    /// Asks for a rating after a large merge, without waiting for the queue. Answers whether it will.
    bool checkAndShowRatePopUp(int mergeCount);

private:
    void addReviewTask(int targetExp);
    void showRateUsDialogRepeat();
    void prompt(ScreenType type, float delay, std::any data);
    Action whenClosed();
    void onScreenPop();
    void checkForPush();

    GameHud& hud;
    PopupQueue queue{{}};
    DateTime lastDT;
    int lastMergeCount = 0;
};

}  // namespace solvary
