#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Owner.h"

namespace solvary {

/// Also the record of the sign-in test screen.
struct DevDialogsTestScreenData {
    Action onPop{};
};

struct DevDBScreenData {
    Action onPop{};
};

struct DevGameScreenData {
    Action onPop{};
};

struct IntTestScreenData {
    Action onPop{};
};

struct DeveloperOptionScreenData {
    Action onPop{};
};

struct DeveloperSoundScreenData {
    Action onPop{};
};

struct DeveloperVibrationScreenData {
    Action onPop{};
};

struct DeveloperInputDialogData {
    std::string title{};
    /// One list of numbers per input field.
    std::vector<std::vector<int>> inputFieldIntValues{};
    std::function<void(const std::vector<std::vector<int>>&)> onSave{};
};

}  // namespace solvary
