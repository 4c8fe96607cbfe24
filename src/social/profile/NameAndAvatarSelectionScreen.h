#pragma once

#include <vector>

#include "shell/dialogs/CheckedInput.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {

/// Changes the nickname and picks one of the game's own avatars.
class NameAndAvatarSelectionScreen : public ScreenOf<NameAndAvatarSelectionScreenData> {
    void build() override;
    void onOpen() override;

    void onBtnAvatarSelection(int index, float growSeconds = 0.1f);
    void onBtnOkClick();
    void onBtnCancelClick() { OnBtnBack(); }

    kit::Dialog* panel = nullptr;
    CheckedInput* input = nullptr;
    std::vector<Image*> avatarObjs;
    Image* avatarRing = nullptr;
    int avatarIndex = 0;
};

}  // namespace solvary
