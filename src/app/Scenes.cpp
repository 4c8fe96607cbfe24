/*
 * Gives the stage one builder for each scene name; a builder fills the canvas that it is handed.
 * Home and Game are wrapped so that they get a screen stack, while Splash and Empty do without
 * one.
 */
#include "app/Scenes.h"

#include "board/GameCore.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/effects/GameEffects.h"
#include "game_screen/tutorial/TutorialManager.h"
#include "shell/home/HomeUIManager.h"
#include "shell/home/SplashView.h"
#include "shell/screens/ScreensManager.h"
#include "shell/startup/EmptyScript.h"
#include "shell/startup/SplashScript.h"

namespace solvary {
namespace {

/// The screen stack exists before the scene's content, and stands in front of it.
Stage::SceneBuilder withScreens(Stage::SceneBuilder content) {
    // Moved into the closure, because the builder is kept by the stage after this call has
    // returned.
    return [content = std::move(content)](Node& canvas) {
        auto& screens = canvas.add<ScreensManager>();
        content(canvas);
        screens.bringToFront();
    };
}

void buildSplash(Node& canvas) {
    canvas.add<SplashView>();
    canvas.add<SplashScript>();
}

void buildGame(Node& canvas) {
    // The order follows the references: effects and interface take the core, and the tutorial
    // takes the interface.
    auto& core = canvas.add<GameCore>();
    canvas.add<GameEffects>(core);
    auto& ui = canvas.add<GameUIManager>(core);
    canvas.add<TutorialManager>(ui);
}

}  // namespace

void registerScenes(Stage& stage) {
    stage.addScene("Splash", buildSplash);
    stage.addScene("Home", withScreens([](Node& canvas) { canvas.add<HomeUIManager>(); }));
    stage.addScene("Game", withScreens(buildGame));
    stage.addScene("Empty", [](Node& canvas) { canvas.add<EmptyScript>(); });
}

}  // namespace solvary
