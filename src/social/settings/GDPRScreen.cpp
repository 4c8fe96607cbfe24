/*
 * Shows the privacy text in a scrolling box with links to the two legal pages and one button to
 * accept. `build` stores the dialog, the scroll view and the link opener that the other methods
 * use without checking, so it has to run before them. Accepting does nothing but run the caller's
 * callback.
 */
#include "social/settings/GDPRScreen.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Constants.h"

namespace solvary {

void GDPRScreen::build() {
    constexpr float scrollHeight = 460;
    auto& panel = kit::dialog(*this, "YOUR PRIVACY");
    kit::icon(panel, "icons/shield", 160);
    constexpr float inset = 30;
    // The well is 30 wider on each side and the scroll view is inset by the same 30, so the text
    // keeps the full dialog width.
    auto& well = kit::well(panel, {}, {kit::space::dialog + 2 * inset, scrollHeight});
    scroll = &well.add<ScrollView>();
    scroll->fillParent({inset, kit::space::s, inset, kit::space::s});
    Label& msgText = kit::message(
        scroll->content(),
        "Solvary stores your progress, nickname and country to run the leaderboards, and uses data about your device "
        "and your play to show adverts and to fix faults.\n\nYou can ask for what is kept about you, hide from the "
        "leaderboards, or have your data deleted at any time from the settings.\n\nBy accepting, you agree to our "
        "terms of service and privacy policy.");
    // The position is that of the label's middle: a text 900 high goes to -450, which brings its
    // top to the top of the content.
    msgText.pin(anchor::top, {0, -msgText.size().y / 2});
    scroll->setContentLength(msgText.size().y);
    auto& pages = kit::row(panel, 0);
    kit::linkButton(pages, "Privacy Policy", HANDLER(onBtnPrivatePolicyClick));
    kit::linkButton(pages, "Terms of Service", HANDLER(onBtnTermsClick));
    kit::button(panel, "ACCEPT", HANDLER(onBtnAcceptClick));
    dialog = &panel.frame();
    links = &add<OutsideLinks>();
}

void GDPRScreen::onOpen() {
    constexpr float scrollDelay = 0.15f;
    tween::after(opening, scrollDelay, [this] { scroll->setOffset(0); });
}

void GDPRScreen::initAnim() {
    constexpr float seconds = 0.6f;
    constexpr float delay = 0.1f;
    // Read before the scale is set to 0, since the spring needs the full size as its target.
    const Vec2 targetScale = dialog->scale();
    dialog->setScale(0);
    setX(0);
    tween::scale(*dialog, targetScale, seconds).delay(delay).ease(Ease::OutElastic, 0.1f, 0.5f);
}

void GDPRScreen::onBtnPrivatePolicyClick() {
    playClick();
    links->open(Constants::privacyPolicyUrl());
}

void GDPRScreen::onBtnTermsClick() {
    playClick();
    links->open(Constants::termsUrl());
}

void GDPRScreen::onBtnAcceptClick() {
    playClick();
    // The callback is copied before it runs, so it stays alive even if it closes this screen. An
    // empty one is skipped.
    if (const Action accept = data.acceptBtnCallback) accept();
}

}  // namespace solvary
