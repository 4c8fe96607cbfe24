#pragma once

#include <vector>

#include "board/rules/BoardShape.h"

namespace solvary {

/// Stored as a number. Anything below `Phase1Finished` means that the tutorial runs.
enum class TutorialState { Step0 = 0, Step1 = 1, Step2 = 2, Phase1Finished = 10 };

/// One lesson of the tutorial.
struct TutorialStep {
    struct Placed {
        Cell cell;
        int exp;
    };

    const char* header;
    const char* subText;
    /// The lesson's board and piece. With none, it goes on with what the last lesson left.
    std::vector<Placed> blocks{};
    std::vector<int> piece{};
    /// Where the piece's blocks must land, first block first. With none, the lesson is to turn the piece.
    std::vector<Placed> targets{};
};

/// Every cell that the step names has a tile in that shape.
TutorialStep tutorialStep(TutorialState state, const BoardShape& shape);

}  // namespace solvary
