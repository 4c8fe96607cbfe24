#pragma once

#include <string>

#include "platform/Owner.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// The player's controls over their data. Each asks first, runs behind the loader and tells how it ended.
class PrivacyActions {
public:
    /// `onChange` runs when an action has ended, and may have changed the profile.
    explicit PrivacyActions(Action onChange) : onChange(std::move(onChange)) {}

    static bool isHidden();
    static bool hasAdConsent();

    void onBtnHideAndShowData();
    void onBtnTargetAds();
    void onBtnRequestData();
    void onBtnDeleteData();
    /// Opens the advert service's own consent settings.
    void showConsentFlow();

private:
    void onHideConfirmation();
    void onShowConfirmation();
    Routine setHidden(bool hidden, const char* title, const char* successText);
    void onConsentONConfirmation();
    void onConsentOFFConfirmation();
    void onRequestConfirmation();
    void onDeleteConfirmation();

    /// Swaps the question for the loader, and locks the screens until `finish`.
    void begin();
    void finish(const std::string& title, const std::string& message);
    /// Covers the screen while an action runs. Leaving it does not stop the action.
    void showLoader();

    const Action onChange;
    /// Owns the steps and answers of the action under way, which locks the screens until it ends.
    Owner action;
    /// The export and the advert service's consent settings lock nothing, and run on beside other actions.
    Owner exporting;
    Owner consentFlow;
};

}  // namespace solvary
