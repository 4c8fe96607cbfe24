#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Owner.h"
#include "platform/engine/TextLayout.h"

namespace solvary {

/// For `InfoDialog` and `InfoDialogSmall`.
struct InfoData {
    std::string title{};
    std::string infoText{};
    /// Set on failures and gifts; the dialog looks the same either way.
    bool showOppsImage = false;
    bool showUserId = false;
    TextAnchor textAlignment = TextAnchor::MiddleCenter;
    Action onPop{};
};

struct HelpScreenData {
    std::string title{};
    std::string infoText{};
    Action onPop{};
};

struct InputDialogData {
    std::string title{};
    std::string placeHolder{};
    /// Blanks are not counted.
    int minCharLimit = 0;
    int maxCharLimit = 0;
    std::vector<std::string> invalidVals{};
    std::function<void(const std::string&)> onSave{};
    std::string inputFieldText{};
};

enum class ButtonColor { Green, Red, Facebook };

struct ChoiceDialogSmallTwoBtnsData {
    std::string title{};
    std::string message{};
    /// One of each for every button. An empty callback makes a button that only closes.
    std::vector<std::string> buttonTexts{};
    std::vector<ButtonColor> buttonColors{};
    std::vector<Action> buttonCallbacks{};
    /// Only when the player goes back.
    Action onPop{};
};

struct PowerupsHelpScreenData {
    Action onPop{};
};

struct LoaderData {
    /// Only when the player gives up, or closes the error dialog.
    Action onPop{};
    std::string txt{};
    std::string secondText{};
    bool showSecondText = false;
    bool showErrorScreen = false;
    bool showBottomBar = false;
};

struct PauseScreenData {
    Action onPop{};
    /// The play time that a restart reports.
    int time = 0;
};

}  // namespace solvary
