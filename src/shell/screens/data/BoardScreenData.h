#pragma once

#include <functional>

namespace solvary {

struct PowerUpDestroyDialogData {
    int maxExp = 0;
    /// Gets the chosen power-up's code.
    std::function<void(int powerUpType)> onPop{};
};

}  // namespace solvary
