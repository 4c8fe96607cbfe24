#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/rules/ComplexityManager.h"
#include "board/rules/ExponentWindow.h"

namespace solvary {

/// Where the exponents of new dock blocks come from.
class PieceValues {
public:
    explicit PieceValues(const ExponentWindow& window);

    ComplexityManager complexity;

    /// Every call uses up one draw.
    int getNewBlockValueExponent();
    /// The next few values are low ones, for an easy first game.
    void onTutorialFinish();

    /// A developer's forced values, such as "1,12,2". They repeat; what is no block's exponent is skipped.
    void onNewDevBlockExpsEntered(std::string_view expString);
    void clearInputBlocks() { devNewBlockExps.clear(); }

private:
    std::optional<int> getNewDevBlockExp();
    int getStartupNum();

    const ExponentWindow& window;
    Random random;
    bool useStartupNum = false;
    int startupNumCount = 0;
    std::vector<int> devNewBlockExps;
    std::size_t devExpIdx = 0;
};

}  // namespace solvary
