/*
 * Finds where the diamonds should land and opens the collecting screen with that target, the
 * counter and the amount. The caller's onEnd runs when that screen is popped.
 */
#include "game_screen/screens/parts/DiamondCollection.h"

#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

void showDiamondCollection(int amount, Label& spareCounter, Action onEnd) {
    // Stands in for the counter's picture when there is no HUD: a square of 100 by 100 around a
    // fixed point in world units.
    constexpr Rect corner = Rect::around(Vec2{-4.7f, 9} * worldUnit, {100, 100});
    GameHud* hud = GameHud::find();
    // Position and size are read once, at the call, in world coordinates, as the new screen does
    // not share the HUD's parent.
    const Rect target = hud ? hud->coinImage().worldRect() : corner;
    screens().pushScreen(ScreenType::DiamondsColletionScreen,
                         DiamondsColletionScreenData{.topBannerCoinPos = target.centre(),
                                                     .topBannerCoinSize = target.size(),
                                                     .coinText = hud ? hud->coinText() : spareCounter,
                                                     .coinsAdded = amount,
                                                     .onPop = std::move(onEnd)});
}

}  // namespace solvary
