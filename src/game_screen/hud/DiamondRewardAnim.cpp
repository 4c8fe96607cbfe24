/*
 * Pays diamonds into the economy at once and then plays a flight that ends at the counter. Both
 * rewards share one star, which showMovingStar resets and places before each flight, and onArrival
 * updates the counter. A scheduled hideMovingStar clears up afterwards and lets the next merge
 * reward through.
 */
#include "game_screen/hud/DiamondRewardAnim.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/Sparkles.h"
#include "shell/Economy.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/GameHud.h"

namespace solvary {
namespace {

constexpr float adBreakRewardDelay = 0.4f;
/// From the counter's icon, which is this node's origin.
constexpr Vec2 adbreakRewardStartPos{20, -90};
// The star holds for 0.3 seconds and flies for 0.5, so it arrives 0.8 seconds after the flight is
// set up.
constexpr float adBreakHoldSeconds = 0.3f, adBreakFlightSeconds = 0.5f;
constexpr float popSeconds = 0.35f, settleSeconds = 0.6f, mergeFlightSeconds = 0.8f;
constexpr float pulseSeconds = 1.8f;
constexpr float clearAwayAfter = 3;
/// How much later everything comes when the merge is praised first.
constexpr float praiseSeconds = 1;

}  // namespace

// 5 merged blocks or fewer give 1 diamond, 6 give 2, and 7 or more give 3.
int getDiamondsForMerges(int mergeCount) {
    return mergeCount <= 5 ? 1 : mergeCount == 6 ? 2 : 3;
}

// From (100, 200) to (40, 0), the bending points are (-10, 20) and (-20, 100).
std::array<Vec2, 4> getBezierPath(Vec2 source, Vec2 dest) {
    constexpr float multiplier = 0.1f, multiplier1 = 0.5f;
    return {source, Vec2{-source.x, source.y} * multiplier, Vec2{-dest.x, source.y} * multiplier1, dest};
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
    // This node moves onto the counter's icon, so the flights can simply aim at the local origin.
    setWorldPosition(hud.coinImage().worldPosition());
    diamondValue.setText("+" + std::to_string(diamonds));
    for (Node* part :
         std::initializer_list<Node*>{&movingStar, &adbreakDiamondRwdImage, &diamondValue, &hud.coinImage()}) {
        // Tweens left from an earlier flight or pulse would go on changing the scale and alpha
        // that are reset here.
        tween::cancel(*part);
        part->setScale(1);
        part->setAlpha(1);
    }
    movingStar.setActive(true);
    SchedulerManager::instance().addNewEvent(guarded([this] { hideMovingStar(); }), hideAfter, false, "hideMovingStar");
}

void DiamondRewardAnim::startAdbreakRewardAnim() {
    showMovingStar(globals().adbreakRewardQty, clearAwayAfter);
    movingStar.setPosition(adbreakRewardStartPos);
    tween::alpha(adbreakDiamondRwdImage, 0.3f, adBreakFlightSeconds).delay(adBreakHoldSeconds);
    tween::alpha(diamondValue, 0, adBreakFlightSeconds).delay(adBreakFlightSeconds);
    tween::move(movingStar, {}, adBreakFlightSeconds).delay(adBreakHoldSeconds).then([this] { onArrival(); });
}

void DiamondRewardAnim::startStarsUpAnim(int mergeCount, bool enable, Vec2 startPos) {
    // The order matters: a disabled call returns before it can set the flag. The flag is released
    // by hideMovingStar and not on arrival, so until then a further merge gets neither diamonds
    // nor a flight.
    if (!enable || std::exchange(isStarAnimRunning, true)) return;
    const float praiseWait = mergeCount >= uiGlobals().minComboCountForAnim ? praiseSeconds : 0;
    // The star arrives after 1.3 seconds, or 2.3 with praise, ahead of the clearing at 3 or 4.
    const float starAnimDelay = 0.5f + praiseWait;
    const int diamonds = getDiamondsForMerges(mergeCount);
    Economy::instance().giveCurrency(diamonds);
    showMovingStar(diamonds, clearAwayAfter + praiseWait);

    movingStar.setWorldPosition(startPos);
    // The star is already active, so a scale of 0 keeps it unseen until the delay is over.
    movingStar.setScale(0);
    diamondValue.setScale(0);
    tween::scale(diamondValue, 1, popSeconds).delay(starAnimDelay);
    tween::scale(movingStar, 2, popSeconds).delay(starAnimDelay).then([this] {
        tween::scale(movingStar, 1, settleSeconds);
    });
    tween::move(movingStar, {}, mergeFlightSeconds).delay(starAnimDelay).then([this] {
        movingStar.setActive(false);
        onArrival();
    });
}

void DiamondRewardAnim::onArrival() {
    hud.updateUserCoins();
    starParticle.emit(sparkles({}, 10, 110, kit::palette::cyan));
    tween::scale(hud.coinImage(), 0.7f, pulseSeconds).ease(Ease::Punch).then([this] { movingStar.setActive(false); });
}

// The counter is updated here too, which covers a flight whose tweens were cancelled before it
// arrived.
void DiamondRewardAnim::hideMovingStar() {
    hud.updateUserCoins();
    movingStar.setActive(false);
    isStarAnimRunning = false;
}

}  // namespace solvary
