/*
 * Offers to share the best score and pays diamonds for the first share. onOpen reads the reward
 * mark from the preferences into isReward, which picks the wording and decides what follows a
 * share. A click opens the native share, and onShared runs after a fixed delay instead of waiting
 * for a result. With a reward due, the panel moves aside while diamonds fly, and onCoinsAnimEnd
 * closes the dialog; otherwise it closes at once.
 */
#include "game_screen/screens/GameShareDialog.h"

#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/util/NativeShareOlder.h"
#include "game_screen/screens/parts/Showcase.h"
#include "platform/Preferences.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"

namespace solvary {
namespace {

constexpr const char* rewardDoneKey = "RewardShareDone";
/// The share sheet never answers, so a share counts once it has been open this long.
constexpr float delayTime = 0.8f;
constexpr Vec2 collectingPosition{3000, 0};

void report(const char* step) {
    Analytics::instance().logEvent(StandardEvents::share, {{step, std::int64_t{1}}});
}

void shareGame() {
    NativeShareOlder::imageShare(std::string("Checkout my New High Score.\n") + Texts::shareTextGame,
                                 NativeShareOlder::promotionalPicture());
}

}  // namespace

void GameShareDialog::build() {
    panel = &kit::dialog(*this, "BEST SCORE", HANDLER(OnBtnBack));
    showcase = &panel->add<Showcase>(400);
    scoreRect = &showcase->window().add();
    kit::icon(*scoreRect, "icons/crown", 200, {0, 72});
    scoreText = &kit::label(*scoreRect, "", kit::type::display.outlined(kit::palette::ink), {0, -96}, {700, 140});
    infoText = &kit::message(*panel, "");
    infoTextDiamondImage = &kit::icon(*infoText, "icons/diamond", 52);
    kit::button(*panel, "Share", HANDLER(onBtnShare)).setIcon("icons/share");
}

void GameShareDialog::onOpen() {
    // Recorded on the first opening alone, because onShared later moves the panel to x 3000. The
    // line below undoes that move when the dialog opens again.
    if (!dialogOrgPos) dialogOrgPos = panel->frame().position();
    panel->frame().setPosition(*dialogOrgPos);
    waitingForShare = false;
    scoreText->setText(data.bestScore);
    rewardCount = globals().gameEconmy.rewardShare.hints;
    // Settled once per opening, so the mark written in onShared takes effect from the next
    // opening.
    isReward = prefs().getInt(rewardDoneKey) < Status::YES;
    infoTextDiamondImage->setActive(isReward);
    if (isReward) {
        offerReward();
    } else {
        infoText->setText("Share with friends and family.");
    }
    report("Share Show");
    showcase->setLight(false);
    entrance::full(*this, *panel, *scoreRect, [this] { showcase->setLight(true); });
}

void GameShareDialog::offerReward() {
    // The blanks leave room for the diamond, which is placed by measuring the words on either side of it.
    const auto widthOf = [&](const std::string& words) { return Label(words, kit::type::body).preferredSize().x; };
    const std::string before = "Share & Get", after = fmt::format("+{} Diamonds.", rewardCount);
    infoText->setText(before + "      " + after);
    // With centred words, the middle of the blanks lies at half the difference of the two widths,
    // and the width of the blanks cancels out: 300 before and 340 after give x = -20.
    infoTextDiamondImage->setX((widthOf(before) - widthOf(after)) / 2);
}

void GameShareDialog::onBtnShare() {
    // A second click within the delay would open the share again and run onShared twice, paying
    // the reward twice.
    if (waitingForShare) return;
    playClick();
    waitingForShare = true;
    report("Share Click");
    shareGame();
    tween::after(opening, delayTime, [this] { onShared(); });
}

void GameShareDialog::onShared() {
    waitingForShare = false;
    if (!isReward) return finish();
    panel->frame().setPosition(collectingPosition);
    diamonds::showCollectionInGame(rewardCount, *infoText, opening.guarded([this] { onCoinsAnimEnd(); }));
    // Paid together with the mark, so that quitting while the diamonds fly loses nothing.
    prefs().setInt(rewardDoneKey, Status::YES);
    Economy::instance().giveCurrency(rewardCount);
}

void GameShareDialog::onCoinsAnimEnd() {
    // The balance was already raised in onShared; here the HUD's figure catches up, if there is a
    // HUD.
    if (GameHud* hud = GameHud::find()) hud->updateUserCoins();
    finish();
}

}  // namespace solvary
