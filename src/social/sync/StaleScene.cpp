#include "social/sync/StaleScene.h"

#include "board/GameCore.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "shell/Economy.h"
#include "shell/screens/ScreensManager.h"
#include "shell/startup/LocalConfig.h"

namespace solvary {
namespace {

class ReloadWhenUncovered : public Node {
public:
    void update(float) override {
        const ScreensManager* screens = ScreensManager::find();
        if (screens && screens->stackCount() == 0) stage().reloadScene();
    }
};

}  // namespace

void retireStaleScene() {
    if (GameCore* board = GameCore::find()) board->gameCanSave = false;
    // The locks belong to the old board, and the tutorial would end by starting a game over the new one.
    Economy::instance().clearLockTileData();
    prefs().deleteKey(SavedGame::rescueKey);
    local_config::skipTutorial();
    stage().scene().add<ReloadWhenUncovered>();
}

}  // namespace solvary
