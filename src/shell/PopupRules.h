#pragma once

#include <string>
#include <string_view>

#include "foundation/records/PopUp.h"
#include "platform/Singleton.h"
#include "shell/rules/AdBreakTables.h"

namespace solvary {

/// Decides when the game may interrupt the player, and records that it did.
class PopupRules : public Singleton<PopupRules> {
public:
    // The house popup.
    /// The next popup of the rotation; its `doShow` is clear when none is due.
    PopUp getPopUp() const;
    PopUp GetPopUpByType(const std::string& popUptype) const;
    void performActionOnPopUp(const PopUp& popUp);

    // The rating prompt.
    PopUp getRatePopUp() const;
    bool doShowRatePopUpOnMerge() const;
    void onNativeRatePopUpShown(const PopUp& popUp, int stars);
    void onNativeRatePopUpCancel(const PopUp& popUp);
    bool isOldVersionUser() const;

    // The nickname prompt.
    /// True at most once in 48 hours.
    bool doShowNameChangerPopup();
    /// Whether that many hours have passed since the date under the key, or there is none.
    bool isTime(std::string_view key, int diffLimitInHours) const;

    // The daily reward.
    /// A true answer for a popup holds the next popup back for six hours.
    bool isNewDailyRewardAvailable(bool forPopup);
    bool doShowDRFromBG();
    /// Records a claim; the caller stores the profile.
    void drAvail(int dayNo);

    // Adverts.
    /// The number for the ad break's multiplication question; -1 for no question.
    int getAdBreakMultiplier();
    bool doShowRVInGame() const;
    void SetLevelCompleteAdvertStatus(int type);

    /// Whether it is the winter season.
    bool getDecBaseEventstatus() const;

private:
    AdBreakTables adBreakTables;
};

}  // namespace solvary
