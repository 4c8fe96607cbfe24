#pragma once

#include <algorithm>

#include "foundation/state/Globals.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/GameScreenData.h"
#include "support/BoardTest.h"

namespace solvary {

/// For screens that a test opens with a record of its own.
class ScreenTest : public BoardTest {
protected:
    static inline const MilestoneDef milestone{.reward = 30, .duCost = 100, .offerMsg = "WELL DONE"};

    /// Waits until the longest entrance is over.
    void push(ScreenType type, const std::any& data) {
        ScreensManager::instance().pushScreen(type, data);
        wait(2.5);
    }

    /// A close callback that notes its answers.
    std::function<void(bool)> noteAnswer() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    /// Returns as a player whom no grace period spares from interstitials.
    void startAsRegular() {
        startAtHome();
        restart(30 * 24 * 3600);
        while (!topScreen().empty()) back();
        wait(600);
    }

    void waitForVideo() {
        waitUntil([this] { return topScreen() == "Loader"; });
        waitUntil([] { return !ScreensManager::instance().isOpen(ScreenType::VideoAd); });
        wait(1);
    }

    long interstitialsAt(const std::string& placement) {
        return std::ranges::count(reportNames("attribution"), "INT_" + placement);
    }

    static bool showsArt(const char* name) {
        return std::ranges::any_of(stage().nodesInSight(), [&](const Node* node) {
            const auto* image = dynamic_cast<const Image*>(node);
            return image && image->sprite() == Sprite(name) && image->findAncestor<Screen>();
        });
    }

    std::vector<bool> answers;
};

}  // namespace solvary
