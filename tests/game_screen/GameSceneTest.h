#pragma once

#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "game_screen/GameUIManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "support/BoardTest.h"

namespace solvary {

class GameSceneTest : public BoardTest {
protected:
    static GameUIManager& ui() { return GameUIManager::instance(); }

    void beginTutorial() {
        startAtHome();
        enterGame();
    }

    /// Plays the three lessons. The tiles are those of the normal board, unless others are named.
    void passTutorial(int firstTarget = 13, int secondTarget = 18) {
        drop(firstTarget);
        waitForText("Tap to Rotate");
        // The lesson's mask lets fingers through once it has closed in.
        wait(1);
        run("tap-dock");
        waitForText("Place the Number!");
        drop(secondTarget);
        waitUntil([this] { return canTap("onBtnPowerUpDestroy"); });
        wait(1);
    }

    void waitForText(const std::string& text, double maxSeconds = 10) {
        waitUntil([&] { return shows(text); }, maxSeconds);
    }

    bool showsImage(const Sprite& sprite) {
        return std::ranges::any_of(stage().nodesInSight(), [&](const Node* node) {
            const auto* image = dynamic_cast<const Image*>(node);
            return image && image->sprite() == sprite;
        });
    }

    int timesReported(const std::string& event) {
        return static_cast<int>(std::ranges::count(reportNames("analytics"), event));
    }
};

}  // namespace solvary
