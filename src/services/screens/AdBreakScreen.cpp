/*
 * Shows the reward, runs the caller's advert callback after a delay and then closes by itself.
 * `onOpen` fills the widgets made in `build`, picks the plain or the table form by the multiplier,
 * and hangs its timers and the event subscription on `opening`. The closing timer and the end of
 * the interstitial both lead to `pop`, which finishes the screen; the OK button and the back
 * button go through `close` instead.
 */
#include "services/screens/AdBreakScreen.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/state/Globals.h"
#include "shell/PopupRules.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr int firstFactor = 19;

/// Seconds after the opening.
struct Timing {
    float advert;
    float close;
};
constexpr Timing plainTiming{1.0f, 3.4f};
// The advert must not cover the answer before it can be read: the answer is fully visible at 1.5 +
// 0.4 = 1.9 seconds, which leaves 1.2 until the advert at 3.1. Changing the answer's delay or fade
// means checking this again.
constexpr Timing tableTiming{3.1f, 4.4f};
constexpr float answerDelay = 1.5f;
constexpr float answerFade = 0.4f;
/// When the dialog is put firmly in its place, whatever moves it then.
constexpr float settleDelay = 0.1f;

}  // namespace

void AdBreakScreen::build() {
    auto& panel = kit::dialog(*this, "AD BREAK", HANDLER(onBtnOk));
    prize = &panel.add<Prize>(360.f);
    message = &kit::message(panel);

    table = &kit::well(panel, {}, {kit::space::dialog, 190});
    auto& sum = kit::row(*table, kit::space::s);
    const auto term = [&sum](std::string text, float width, Color color) {
        return &kit::label(sum, std::move(text), kit::type::display.sized(104).colored(color), {}, {width, 140});
    };
    term(std::to_string(firstFactor), 130, kit::palette::text);
    term("×", 70, kit::palette::muted);
    secondFactor = term("", 130, kit::palette::text);
    term("=", 70, kit::palette::muted);
    answer = term("", 190, kit::palette::cyan);
}

void AdBreakScreen::onOpen() {
    sounds().playAdBreakSfx();
    prize->setAmount(globals().adbreakRewardQty);
    const int multi = PopupRules::instance().getAdBreakMultiplier();
    // A multiplier of zero or less means no sum, and the shorter timing.
    const bool hasTable = multi > 0;
    message->setText(hasTable ? "A quick one while you wait:"
                              : "Rest your eyes for a moment.\nYour reward follows the break.");
    table->setActive(hasTable);
    if (hasTable) showTable(multi);

    const Timing timing = hasTable ? tableTiming : plainTiming;
    // The callback may be empty; the screen then still closes on its timer.
    if (data.showInterstial) tween::after(opening, timing.advert, data.showInterstial);
    tween::after(opening, timing.close, [this] { pop(); });
    tween::after(opening, settleDelay, [this] {
        // Cancelling comes first, or a running tween could move the screen away again after
        // `setX`.
        tween::cancel(*this);
        setX(0);
    });
    EventBusManager::subscribe(EvtType::OnInterstitialClosed, opening, [this] { onAdbreakInterstitialClosed(); });
}

void AdBreakScreen::showTable(int multi) {
    secondFactor->setText(std::to_string(multi));
    // With a multiplier of 7 the row reads 19 × 7 = 133.
    answer->setText(std::to_string(firstFactor * multi));
    // A fade left over from an earlier call would go on changing the alpha that is reset here.
    tween::cancel(*answer);
    answer->setAlpha(0);
    tween::alpha(*answer, 1, answerFade).delay(answerDelay);
}

}  // namespace solvary
