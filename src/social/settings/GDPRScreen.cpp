#include "social/settings/GDPRScreen.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Constants.h"

namespace solvary {

void GDPRScreen::build() {
    auto& panel = kit::dialog(*this, "YOUR PRIVACY");
    kit::icon(panel, "icons/shield", 160);
    kit::message(panel,
                 "Solvary stores your progress, nickname and country to run the leaderboards, and uses data about "
                 "your device and your play to show adverts and to fix faults.\n\nBy accepting, you agree to our "
                 "terms of service and privacy policy.");
    auto& pages = kit::row(panel, 0);
    kit::linkButton(pages, "Privacy Policy", HANDLER(onBtnPrivatePolicyClick));
    kit::linkButton(pages, "Terms of Service", HANDLER(onBtnTermsClick));
    kit::button(panel, "ACCEPT", HANDLER(onBtnAcceptClick));
    dialog = &panel.frame();
    links = &add<OutsideLinks>();
}

void GDPRScreen::initAnim() {
    constexpr float seconds = 0.6f;
    constexpr float delay = 0.1f;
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
    const Action accept = data.acceptBtnCallback;
    accept ? accept() : close();
}

}  // namespace solvary
