/*
 * Runs the end of a game as two panels that drop in from above, of which the first is optional. If
 * a revive is available, a countdown panel comes first, and its outcome decides what follows: a
 * reward finishes this screen, and anything else leads through withdrawOffer() to
 * startGameOverAnim(). That method deletes the saved game, reports the result and brings in the
 * score panel. Playing again reloads the scene.
 */
#include "game_screen/screens/GameOverScreen.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "game_screen/screens/parts/FreeRevive.h"
#include "game_screen/screens/parts/Showcase.h"
#include "game_screen/screens/parts/ViewSolutionManager.h"
#include "platform/engine/Stage.h"
#include "shell/AppManager.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"

namespace solvary {
namespace {

constexpr int scoreDigits = 6;
constexpr float yOrgPos = 225, restY = 75;
/// The panels wait above the screen; a withdrawn offer slides out below and is parked further down.
constexpr float skyY = 1600, outY = -2000, parkedY = -3500;
constexpr int startCount = 5;

// Moves the panel's frame only and returns the tween, so that callers can add a delay or a
// follow-up.
Tween& drop(kit::Dialog& panel, float y, float overshoot) {
    return tween::moveY(panel.frame(), y, 0.8f).ease(Ease::OutElastic, overshoot, 0.45f);
}

void beckon(Node& button, float delay) {
    tween::scale(button, 1.2f, 1.4f).delay(delay).ease(Ease::Punch).loop();
}

}  // namespace

void GameOverScreen::build() {
    GameOverDialog = &ViewSolutionManager::dialog(*this, "GAME OVER");
    showcase = &GameOverDialog->add<Showcase>(320);
    kit::icon(showcase->window(), "icons/trophy", 250);

    Node& result = kit::area(*GameOverDialog, 180);
    kit::label(result, "SCORE", kit::type::caption, {0, 68});
    scoreText = &kit::label(result, "", kit::type::display, {0, -20}, {kit::space::dialog, 140});

    Image& best = kit::well(*GameOverDialog, {}, {kit::space::dialog, 120});
    kit::icon(best, "icons/crown", 84, {-310, 4});
    kit::label(best, "BEST", kit::type::body.colored(kit::palette::muted), {-196, 2});
    const TextStyle bestStyle = kit::type::heading.colored(kit::palette::gold).aligned(TextAnchor::MiddleRight);
    bestScoreText = &kit::label(best, "", bestStyle, {120, 2}, {450, 90});

    auto& play = kit::button(*GameOverDialog, "Play Again", HANDLER(onBtnPlay));
    play.setIcon("icons/restart");
    btnPlay = &play;
}

void GameOverScreen::onOpen() {
    AppManager::instance().currentScene("GAME_END");
    scoreText->setText(AbbreviationUtility::AbbreviateScore(data.score, scoreDigits));
    // The best score is stored as text, unlike the score of this game, and is passed on as a
    // string view.
    bestScoreText->setText(
        AbbreviationUtility::AbbreviateScore(std::string_view(globals().userProfile.maxScore), scoreDigits));
    setPosition({});
    // Puts the score panel out of sight before the choice below, since it may have to wait for the
    // offer to end.
    GameOverDialog->frame().setY(skyY);

    // The saved game stays in place while the offer stands. Calling startGameOverAnim() before the
    // player has decided would delete it.
    if (globals().doContinueGameOnRV && freeRevive::isAvailable())
        offerToContinue();
    else
        startGameOverAnim();
    sounds().playGameOverSfx();
}

void GameOverScreen::startGameOverAnim() {
    // The play time comes from the game HUD, which may not be there. The rest of the closing steps
    // don't depend on it.
    if (const GameHud* hud = GameHud::find()) Analytics::instance().savePlayTime(hud->playTimeCounter);
    Economy::instance().deleteSavedGame();
    Analytics::instance().GameOver(data.playTime, false);

    // The advert waits for the panel to land: 0.2 s of delay and 0.8 s of drop put it one second
    // in.
    drop(*GameOverDialog, restY, 0.15f).delay(0.2f).then([] {
        Adverts::instance().showInterstitial(AdPlacements::OnGameOver);
    });
    showcase->lightUp(0.4f);
    entrance::fadeIn(*btnPlay, 0.5f, 0.3f);
    beckon(*btnPlay, 0.6f);
}

void GameOverScreen::onBtnPlay() {
    Economy::instance().deleteSavedGame();
    OnBtnBack();
}

void GameOverScreen::OnBtnBack() {
    playClick();
    stage().reloadScene();
}

void GameOverScreen::offerToContinue() {
    constexpr float dialSide = 300;
    countDownDialog = &kit::dialog(*this, "CONTINUE?", HANDLER(onBtnNextClick));
    findAll<kit::Dimmer>().back()->setActive(false);
    Image& dial = kit::icon(*countDownDialog, "ui/circle", dialSide);
    dial.setColor(kit::palette::ink);
    Image& countDownImage = kit::icon(dial, "ui/circle_ring", dialSide);
    countDownImage.setColor(kit::palette::gold);
    Label& countText = kit::label(dial, "", kit::type::display);
    beckon(kit::videoButton(*countDownDialog, "FREE", HANDLER(onBtnVideoClick)), 0.7f);

    countDownDialog->frame().setY(skyY);
    drop(*countDownDialog, yOrgPos, 0.35f);
    // The routine belongs to countDown, so dropping that owner's pending work is what stops the
    // clock.
    startRoutine(countDown, runCountDown(&countDownImage, &countText));
}

Routine GameOverScreen::runCountDown(Image* countDownImage, Label* countText) {
    constexpr int ticksPerSecond = 10, ticks = startCount * ticksPerSecond;
    constexpr double graceSeconds = 0.3;
    // Fifty ticks of 0.1 s make five seconds. The ring shrinks on each tick, the number only on
    // every tenth.
    for (int left = ticks; left > 0; --left) {
        countDownImage->setFill(Image::Fill::Radial, static_cast<float>(left) / ticks);
        // Rounds up, so a number stands for a full second: 50 to 41 ticks left show 5, 40 show 4,
        // and the last ten show 1. Zero never appears.
        countText->setText(std::to_string((left + ticksPerSecond - 1) / ticksPerSecond));
        co_await waitSeconds(1.0 / ticksPerSecond);
    }
    countDownImage->setFillAmount(0);
    // The buttons still work during this short wait, so a tap just as the ring runs out is
    // accepted.
    co_await waitSeconds(graceSeconds);
    withdrawOffer();
}

void GameOverScreen::onBtnVideoClick() {
    playClick();
    // Must come before the video starts, or the countdown would run out behind it and withdraw the
    // offer.
    countDown.dropPending();
    // Blocks further taps on the panel, so neither a second video nor a refusal can be requested
    // while this one is pending.
    countDownDialog->frame().setTouchable(false);
    const auto onPop = opening.guarded([this](bool giveReward) {
        // A video without a reward counts as a refusal and leads to the score panel. With a
        // reward, the free revive is used up before the screen finishes.
        if (!giveReward) return withdrawOffer();
        freeRevive::useUp();
        finish();
    });
    diamonds::showVideo(AdPlacements::OnGameOver, onPop);
}

void GameOverScreen::onBtnNextClick() {
    playClick();
    withdrawOffer();
}

// The common exit for a countdown that ran out, a refusal and a video without a reward. Stopping
// the clock and the touches first keeps a second withdrawal from starting during the slide, which
// would run startGameOverAnim() twice.
void GameOverScreen::withdrawOffer() {
    Node& frame = countDownDialog->frame();
    countDown.dropPending();
    frame.setTouchable(false);
    // The panel may still be dropping in, and that tween would pull on the same y as the slide
    // out.
    tween::cancel(frame);
    // The captured reference names the dialog's own frame, not a local object, so it outlives this
    // call. The score panel starts only once the offer has left, 0.3 s later.
    tween::moveY(frame, outY, 0.3f).then([this, &frame] {
        frame.setY(parkedY);
        startGameOverAnim();
    });
}

}  // namespace solvary
