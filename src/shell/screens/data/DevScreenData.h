#pragma once

#include <functional>
#include <memory>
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
    using Lists = std::vector<std::shared_ptr<std::vector<int>>>;

    std::string title{};
    /// One list of numbers per input field: the caller's own, which the dialog edits in place.
    Lists inputFieldIntValues{};
    std::function<void(const Lists&)> onSave{};
};

}  // namespace solvary
