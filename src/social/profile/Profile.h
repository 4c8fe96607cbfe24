#pragma once

#include <optional>

#include "foundation/records/UserProfile.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"
#include "social/gift/GiftManager.h"
#include "social/pictures/PlayerPicture.h"
#include "social/profile/RankCard.h"
#include "social/profile/SyncSection.h"
#include "social/profile/UserIdCopyController.h"

namespace solvary {

/// Who the player is and how they stand, and the ways to take their progress to another device.
class Profile : public ScreenOf<ProfileData> {
public:
    /// Grows the content from nothing.
    void initAnim();

private:
    void build() override;
    void buildIdentity(Node& card);
    void buildStanding(Node& column);
    void onOpen() override;
    void onClose() override;

    void loadUserProfile(const std::string& userId);
    void getPlayerProfileCallback(const std::optional<UserProfile>& profile);
    void populateProfile(const UserProfile& profile);
    void updateFlagUI(const std::string& country);
    /// After the Facebook dialog, or the dialog that ends an Apple or Google flow.
    void onAccountFlowEnd(bool fromFacebook);
    void onBtnNameChangeClick();
    /// Shows the name, and stores it unless a dialog has done so.
    void onNameEndEditingInputField(const std::string& name);

    Node* dialogBackground = nullptr;
    Node* content = nullptr;
    /// The flag in force: the scene's own until a known country replaces it.
    Sprite flagSprite{"ui/flag_unknown"};
    Notification2* noti = nullptr;
    PlayerPicture* profileImage = nullptr;
    Image* flagImage = nullptr;
    Label* nameText = nullptr;
    Button* nameButton = nullptr;
    Image* pencilImage = nullptr;
    Image* winterLayout = nullptr;
    Label* bestScoreText = nullptr;
    RankCard* globalRank = nullptr;
    RankCard* countryRank = nullptr;
    SyncSection* syncSection = nullptr;
    UserIdCopyController* userIdCopyController = nullptr;
    GiftManager* giftManager = nullptr;
    Action refreshDeveloperPanel = [] {};
};

}  // namespace solvary
