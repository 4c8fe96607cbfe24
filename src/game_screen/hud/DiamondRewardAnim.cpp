#include "game_screen/hud/DiamondRewardAnim.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/Sparkles.h"
#include "shell/Economy.h"
#include "shell/ports/GameHud.h"

namespace solvary {
namespace {

constexpr float adBreakRewardDelay = 0.4f;
/// From the counter's icon, which is this node's origin.
constexpr Vec2 adbreakRewardStartPos{20, -90};
constexpr float pulseSeconds = 1.8f;

}  // namespace

int getDiamondsForMerges(int mergeCount) {
    return mergeCount <= 5 ? 1 : mergeCount == 6 ? 2 : 3;
}

DiamondRewardAnim::DiamondRewardAnim(GameHud& hud)
    : hud(hud),
      movingStar(add()),
      adbreakDiamondRwdImage(kit::icon(movingStar, "icons/diamond", 90)),
      diamondValue(kit::label(movingStar, "", kit::type::heading.outlined(kit::palette::ink), {90, 0})),
      starParticle(add<Particles>()) {
    movingStar.setActive(false);
}

void DiamondRewardAnim::showAdbreakRewardAnim() {
    // Paid before it is shown: the end of a break is also when a long-lived scene is reloaded.
    Economy::instance().giveCurrency(globals().adbreakRewardQty);
    tween::after(*this, adBreakRewardDelay, [this] { startAdbreakRewardAnim(); });
}

void DiamondRewardAnim::showMovingStar(int diamonds, float hideAfter) {
    setWorldPosition(hud.coinImage().worldPosition());
    diamondValue.setText("+" + std::to_string(diamonds));
    for (Node* part :
         std::initializer_list<Node*>{&movingStar, &adbreakDiamondRwdImage, &diamondValue, &hud.coinImage()}) {
        tween::cancel(*part);
        part->setScale(1);
        part->setAlpha(1);
    }
    movingStar.setActive(true);
    flight.dropPending();
    tween::after(flight, hideAfter, [this] { hideMovingStar(); });
}

void DiamondRewardAnim::startAdbreakRewardAnim() {
    showMovingStar(globals().adbreakRewardQty, 3);
    movingStar.setPosition(adbreakRewardStartPos);
    tween::alpha(adbreakDiamondRwdImage, 0.3f, 0.5f).delay(0.3f);
    tween::alpha(diamondValue, 0, 0.5f).delay(0.5f);
    tween::move(movingStar, {}, 0.5f).delay(0.3f).then([this] { onArrival(); });
}

void DiamondRewardAnim::startStarsUpAnim(int mergeCount, Vec2 startPos) {
    if (std::exchange(isStarAnimRunning, true)) return;
    // A large merge is praised first.
    const bool praised = mergeCount >= uiGlobals().minComboCountForAnim;
    const float starAnimDelay = praised ? 1.5f : 0.5f;
    const int diamonds = getDiamondsForMerges(mergeCount);
    Economy::instance().giveCurrency(diamonds);
    showMovingStar(diamonds, praised ? 4 : 3);

    movingStar.setWorldPosition(startPos);
    movingStar.setScale(0);
    diamondValue.setScale(0);
    tween::scale(diamondValue, 1, 0.35f).delay(starAnimDelay);
    tween::scale(movingStar, 2, 0.35f).delay(starAnimDelay).then([this] { tween::scale(movingStar, 1, 0.6f); });
    tween::move(movingStar, {}, 0.8f).delay(starAnimDelay).then([this] {
        movingStar.setActive(false);
        onArrival();
    });
}

void DiamondRewardAnim::onArrival() {
    hud.updateUserCoins();
    starParticle.emit(sparkles({}, 10, 110, kit::palette::cyan));
    tween::scale(hud.coinImage(), 0.7f, pulseSeconds).ease(Ease::Punch).then([this] { movingStar.setActive(false); });
}

void DiamondRewardAnim::hideMovingStar() {
    hud.updateUserCoins();
    movingStar.setActive(false);
    isStarAnimRunning = false;
}

}  // namespace solvary
