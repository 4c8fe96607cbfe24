#pragma once

#include "platform/engine/ScrollView.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"
#include "social/settings/OutsideLinks.h"

namespace solvary {

/// Asks the player to accept the terms. There is no way past it but to accept; closing it is up to the caller, whose
/// callback the button runs.
class GDPRScreen : public ScreenOf<GDPRScreenData> {
public:
    void OnBtnBack() override {}
    /// Springs the dialog up from nothing.
    void initAnim();

private:
    void build() override;
    void onOpen() override;

    void onBtnPrivatePolicyClick();
    void onBtnTermsClick();
    void onBtnAcceptClick();

    Node* dialog = nullptr;
    ScrollView* scroll = nullptr;
    OutsideLinks* links = nullptr;
};

}  // namespace solvary
