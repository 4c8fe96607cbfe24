#pragma once

#include <any>
#include <optional>

#include "foundation/records/PopUp.h"
#include "game_screen/flow/PopupQueue.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"
#include "shell/screens/ScreenType.h"

namespace solvary {

class GameHud;

/// The two prompts that may come between moves: the request for a review, and for the permission to notify.
class InGamePopupManager : private Owner, public Singleton<InGamePopupManager> {
public:
    explicit InGamePopupManager(GameHud& hud) : hud(hud) {}

    using Singleton<InGamePopupManager>::instance;

    void setUp();
    /// Time in the background does not count.
    void onResume();
    /// Answers whether a prompt is being shown.
    bool onMergeCheckAndShowPopup(int mergeCount);
    /// The wait between the decision to ask and the screen, in seconds.
    float getDelayTime() const { return 0.6f; }
    /// The review prompt of a single task. Nothing in the game asks for it.
    void showRateUsDialog();

private:
    struct RateRequest {
        PopUp popup;
        /// The store's own sheet can be used, and is being prepared.
        bool isNative;
    };
    static std::optional<RateRequest> dueRateRequest();

    void addReviewTask(int targetExp);
    void showRateUsDialogRepeat();
    void showReviewScreen(const RateRequest& request);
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
