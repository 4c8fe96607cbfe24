#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Owner.h"

namespace solvary {

enum class FBAction { Login = 0, Logout = 1, LoginDialog = 2, LoginDialogLD = 3 };

struct FBScreenData {
    std::string title{};
    std::string message{};
    FBAction fbAction = FBAction::Login;
    std::function<void(bool)> onPop{};
};

/// The screen always opens on the league.
struct LeaderboardData {
    bool fromHome = false;
    /// Close by shrinking and flying to `startPos`.
    bool runAnim = false;
    Vec2 startPos{};
    Action onPop{};
};

struct SettingsData {
    /// Seconds of the game in progress, reported if the player resets it.
    int playTime = 0;
    Action onPop{};
};

struct GDPRScreenData {
    Action acceptBtnCallback{};
};

struct ProfileData {
    /// Whose profile to show.
    std::string userId{};
    Action onPop{};
};

/// The limits count characters without spaces.
struct NameChangeScreenData {
    std::string placeHolder = "Enter Nickname";
    int minCharLimit = 3;
    int maxCharLimit = 25;
    std::vector<std::string> invalidVals{"Enter Nickname"};
    /// The nickname dialog stores the name itself and never runs it.
    std::function<void(const std::string& name)> onSave{};
    std::string inputFieldText{};
};

/// The limits count characters without spaces.
struct NameAndAvatarSelectionScreenData {
    std::string placeHolder = "Enter Nickname";
    int minCharLimit = 3;
    int maxCharLimit = 25;
    std::vector<std::string> invalidVals{"Enter Nickname"};
    Action onPop{};
    std::string inputFieldText{};
};

}  // namespace solvary
