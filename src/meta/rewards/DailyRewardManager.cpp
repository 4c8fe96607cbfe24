/*
 * Runs the daily claim from a stored index and a stored date. Opening the screen works out the
 * streak day, rebuilds the tiles and shows either the claim buttons or a countdown to midnight. A
 * plain claim and a rewarded video meet in the same grant, which moves the stored day on before it
 * pays, and the end of the diamond animation closes the screen. The countdown's end and the
 * video's end load the state afresh.
 */
#include "meta/rewards/DailyRewardManager.h"

#include <algorithm>

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "meta/rewards/DailyRewardTile.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "shell/ports/Analytics.h"

namespace solvary {
namespace {

constexpr std::string_view currentDailyRewardKey = "currentDailyRewardKey";
constexpr int rewardMultiRV = 2;
constexpr float popInTime = 0.5f;
constexpr float videoDelay = 0.2f;
constexpr float closeDelay = 0.3f;
constexpr double timerInterval = 0.2;

const std::vector<DailyReward>& dailyRewardList() {
    return globals().gameEconmy.dailyRewards;
}

// Past the last day the index stays there, so with five rewards 5 becomes 4 and the last reward
// repeats. The list must hold at least one reward, as std::clamp needs an upper bound no lower
// than 0.
int withinStreak(int index) {
    return std::clamp(index, 0, static_cast<int>(dailyRewardList().size()) - 1);
}

/// A missed day starts the streak again.
int storedRewardIndex() {
    const TimeSpan day = TimeSpan::days(1);
    // Without a stored claim the date falls back to a day ago, which counts as an unbroken streak.
    const DateTime lastClaim = prefs().getDate(UIGlobals::lastDailyRewardGotDTKey, now() - day);
    // Calendar dates are compared, not hours: a claim late on Monday still holds on Tuesday, while
    // on Wednesday the gap is two days and the index returns to 0.
    return now().date() - lastClaim.date() > day ? 0 : withinStreak(prefs().getInt(currentDailyRewardKey));
}

bool isRewardDue() {
    return PopupRules::instance().isNewDailyRewardAvailable(false);
}

void report(const char* what, int granted, int dayNo) {
    Analytics::instance().sendPlayerEvent(
        "DR", {{"dis", what}, {"val1", std::to_string(granted)}, {"val2", std::to_string(dayNo)}});
}

}  // namespace

void DailyRewardManager::build() {
    using namespace kit;
    dialog = &kit::dialog(*this, "DAILY REWARD", HANDLER(OnBtnBack));
    totalDiamondsText = &dialog->add<DiamondCounter>().label();
    days = &column(*dialog, space::s);

    offer = &row(*dialog);
    btnClaim = &button(*offer, "CLAIM", HANDLER(onBtnClaimClick), palette::green, space::halfButton);
    btnClaim2x =
        &videoButton(*offer, "x" + std::to_string(rewardMultiRV), HANDLER(onBtnClaim2xClick), space::halfButton);

    countdown = &well(*dialog, {}, {space::dialog, space::button.y});
    icon(*countdown, "icons/clock", 84, {-300, 0});
    label(*countdown, "NEXT REWARD", type::caption, {-125, 0});
    timerText = &label(*countdown, "", type::title.counting().colored(palette::gold), {185, 0}, {330, 100});
}

void DailyRewardManager::onOpen() {
    setX(0);
    // Undoes the zero scale that showCoinsAnim leaves behind.
    setScale(1);
    loadDailyReward();
    checkAndSetWinterLayout(*dialog);
    if (!data.isAnimOff) dialog->popIn(popInTime);
}

void DailyRewardManager::loadDailyReward() {
    currentRewardIndex = storedRewardIndex();
    initRewardPanel();

    const bool isDue = isRewardDue();
    setButtonsEnabled(isDue);
    offer->setActive(isDue);
    countdown->setActive(!isDue);
    // An earlier countdown has to stop first, or two of them would write the same label and both
    // reload at midnight.
    stopRoutine(timerCo);
    if (!isDue) timerCo = startRoutine(opening, updateRemainingTime());
}

void DailyRewardManager::initRewardPanel() {
    using State = DailyRewardTile::State;
    constexpr int daysInFirstRow = 3;
    constexpr Vec2 narrowTile{244, 290}, wideTile{378, 290};

    diamonds::showBalance(*totalDiamondsText);
    days->destroyChildren();
    Node& firstRow = kit::row(*days, kit::space::s);
    Node& secondRow = kit::row(*days, kit::space::s);
    // A reward's id doubles as its place in the list: it is compared here with the index that
    // grant uses for its lookup, so ids have to run from 0 in list order.
    for (const DailyReward& reward : dailyRewardList()) {
        const State state = reward.id < currentRewardIndex    ? State::Claimed
                            : reward.id == currentRewardIndex ? State::Current
                                                              : State::Ahead;
        const bool isFirstRow = reward.id < daysInFirstRow;
        (isFirstRow ? firstRow : secondRow).add<DailyRewardTile>(isFirstRow ? narrowTile : wideTile, reward, state);
    }
}

void DailyRewardManager::setButtonsEnabled(bool enabled) {
    btnClaim->setInteractable(enabled);
    btnClaim2x->setInteractable(enabled);
}

Routine DailyRewardManager::updateRemainingTime() {
    // Midnight is fixed once, before the loop; taken afresh on each pass it would move on with the
    // date and the loop would not end.
    const DateTime midnight = now().date() + TimeSpan::days(1);
    while (now() < midnight) {
        globals().TimeToNextDailyReward = midnight - now();
        const auto left = static_cast<long long>(globals().TimeToNextDailyReward.totalSeconds());
        // 3725 seconds left read 01:02:05.
        timerText->setText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
        co_await waitSeconds(timerInterval);
    }
    loadDailyReward();
}

void DailyRewardManager::onBtnClaimClick() {
    playClick();
    grant("claim", 1);
}

void DailyRewardManager::onBtnClaim2xClick() {
    playClick();
    // The buttons go dead before the delay, so that a second tap can't start another claim;
    // loadDailyReward in onVideoAdPop wakes them again if the reward is still due.
    setButtonsEnabled(false);
    tween::after(opening, videoDelay, [this] {
        diamonds::showVideo(AdPlacements::DailyReward, opening.guarded([this](bool status) { onVideoAdPop(status); }));
    });
}

void DailyRewardManager::onVideoAdPop(bool status) {
    if (status) grant("multi", rewardMultiRV);
    loadDailyReward();
}

void DailyRewardManager::grant(const char* how, int multiplier) {
    // The day is read before setNextRewardDT moves it on: at index 2, a quantity of 30 and a
    // multiplier of 2 report 60 for day 3.
    const int amount = dailyRewardList().at(currentRewardIndex).itemQty * multiplier;
    report(how, amount, currentRewardIndex + 1);
    // Before the grant, because the animation counts up from the balance that it finds.
    showCoinsAnim(amount);
    setNextRewardDT();
    setButtonsEnabled(false);
    Economy::instance().giveCurrency(amount);
    diamonds::showBalance(*totalDiamondsText);
    if (multiplier > 1) log::debug("DailyRewards: added Diamonds for video: {}", amount);
}

void DailyRewardManager::setNextRewardDT() {
    currentRewardIndex = withinStreak(currentRewardIndex + 1);
    prefs().setInt(currentDailyRewardKey, currentRewardIndex);
    prefs().setDate(UIGlobals::lastDailyRewardGotDTKey, now());
    PopupRules::instance().drAvail(currentRewardIndex + 1);
}

void DailyRewardManager::showCoinsAnim(int rewardCount) {
    diamonds::showCollection(rewardCount, *totalDiamondsText, opening.guarded([this] { onCoinsAnimEnd(); }));
    // Hides the dialog but leaves the screen open until onCoinsAnimEnd closes it.
    setScale(0);
}

void DailyRewardManager::onCoinsAnimEnd() {
    tween::after(opening, closeDelay, [this] { finish(); });
}

void DailyRewardManager::OnBtnBack() {
    playClick();
    report("close", 0, 0);
    finish();
}

}  // namespace solvary
