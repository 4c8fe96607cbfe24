#pragma once

#include <optional>
#include <vector>

#include "board/rules/BoardShape.h"

namespace solvary {

/// Stored as a number. Anything below `Phase1Finished` means that the tutorial runs.
enum class TutorialState {
    None = -1,
    Step0,
    Step1,
    Step2,
    Step3,
    Step4,
    Step5,
    Step6,
    Step7,
    Phase1Finished = 10,
    Finished = 100
};

/// The first run goes through steps 0, 1 and 2. A state that is no lesson stays as it is.
TutorialState stateAfter(TutorialState state);

/// The rule of the spare lessons, 3 to 5: the one cell for the block, and where a refused block goes.
struct FixedMove {
    Cell accepted;
    Cell retreat;
};
std::optional<FixedMove> fixedMove(TutorialState state);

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
