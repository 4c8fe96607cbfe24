/*
 * Lets the player pick a nickname and one of the built-in avatars, and stores both together.
 * Tapping an avatar only moves the highlight and `avatarIndex`; the profile is written when the
 * name is confirmed, by the button or from the input field. `build` makes the grid once, and
 * `onOpen` then sets it to the current profile.
 */
#include "social/profile/NameAndAvatarSelectionScreen.h"

#include <algorithm>

#include "foundation/state/Globals.h"
#include "shell/ports/ProfileWriter.h"
#include "social/pictures/PlayerPictures.h"

namespace solvary {
namespace {

constexpr int avatarsPerRow = 4;
constexpr float cellSide = 186;
constexpr float avatarSide = 132;
// The chosen picture grows to 132 * 1.4 = 184.8, just inside its cell of 186.
constexpr float selectedScale = 1.4f;

}  // namespace

void NameAndAvatarSelectionScreen::build() {
    panel = &kit::dialog(*this, "NAME & AVATAR");
    input = &panel->add<CheckedInput>([this] { onBtnOkClick(); });

    auto& grid = kit::column(*panel, 0);
    Node* row = nullptr;
    for (int index = 0; index < player_pictures::avatarCount; ++index) {
        // Indices 0, 4 and 8 start a row, so twelve avatars make three rows. Index 0 must start
        // one, as `row` is null until then.
        if (index % avatarsPerRow == 0) row = &kit::row(grid, kit::space::xs);
        auto& button = row->addAt<Button>({}, {cellSide, cellSide}, HANDLER_WITH(onBtnAvatarSelection, index));
        avatarObjs.push_back(&kit::icon(button, player_pictures::avatar(std::to_string(index)), avatarSide));
    }
    // Starts on the first avatar, in step with the initial `avatarIndex` of 0.
    avatarRing = &kit::icon(*avatarObjs.front(), "ui/circle_ring", avatarSide + kit::space::xs);
    avatarRing->setColor(kit::palette::gold);

    addCancelAndSave(*panel, HANDLER(onBtnCancelClick), HANDLER(onBtnOkClick));
}

void NameAndAvatarSelectionScreen::onOpen() {
    input->begin(data.placeHolder, data.inputFieldText);
    panel->popIn();
    // An avatar out of range gives -1, which is raised to 0 so that it can index `avatarObjs`.
    onBtnAvatarSelection(std::max(0, player_pictures::avatarIndex(globals().userProfile.avatar)), 0.2f);
    checkAndSetWinterLayout(*panel);
}

void NameAndAvatarSelectionScreen::onBtnAvatarSelection(int index, float growSeconds) {
    // The old avatar's tween is stopped before its scale is reset, or it would go on growing.
    // Picking the same avatar again replays the growth from 1.
    tween::cancel(*avatarObjs[avatarIndex]);
    avatarObjs[avatarIndex]->setScale(1);
    avatarIndex = index;
    avatarObjs[index]->bringToFront();
    avatarRing->setParent(*avatarObjs[index], false);
    tween::scale(*avatarObjs[index], selectedScale, growSeconds);
}

void NameAndAvatarSelectionScreen::onBtnOkClick() {
    playClick();
    const auto name = input->accepted(data);
    // Without an accepted name nothing is stored, the avatar included, and the screen stays open.
    if (!name) return;
    auto& profile = globals().userProfile;
    profile.avatar = std::to_string(avatarIndex);
    profile.firstName = *name;
    ProfileWriter::instance().updateUserProfile(profile, true);
    finish();
}

}  // namespace solvary
