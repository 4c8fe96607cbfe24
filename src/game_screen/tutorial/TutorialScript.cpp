/*
 * Holds the tutorial as plain data: what each state shows and expects, which state comes next, and
 * the single move allowed in states 3 to 5. The cells are written for one stagger of the rows, and
 * tutorialStep moves them to fit the shape it is given.
 */
#include "game_screen/tutorial/TutorialScript.h"

namespace solvary {
namespace {

// The cell between the two 2s at columns 3 and 7 of row 2; it also serves as the probe for the
// board's stagger.
constexpr Cell firstGap{2, 5};

TutorialStep onNormalBoard(TutorialState state) {
    switch (state) {
        case TutorialState::Step0:
            return {
                .header = "Let's start!",
                .subText = "Merge 3 Same Numbers",
                .blocks = {{{2, 3}, 2}, {{2, 7}, 2}},
                .piece = {2},
                .targets = {{firstGap, 2}},
            };
        case TutorialState::Step1:
            return {
                .header = "",
                .subText = "Tap to Rotate",
                .blocks = {{{2, 3}, 2}, {{2, 7}, 2}, {{3, 6}, 3}, {{3, 8}, 3}},
                .piece = {3, 2},
            };
        case TutorialState::Step2:
            // Blocks and piece stay empty, so the board and the piece {3, 2} of Step1 carry over;
            // the 3 comes first in both lists.
            return {.header = "Good!", .subText = "Place the Number!", .targets = {{{3, 4}, 3}, {firstGap, 2}}};
        case TutorialState::Step3: return {.header = "Move", .subText = "Let's Play"};
        case TutorialState::Phase1Finished: return {.header = "Awesome!", .subText = "Let's Play"};
        default: return {.header = "", .subText = ""};
    }
}

}  // namespace

TutorialState stateAfter(TutorialState state) {
    using enum TutorialState;
    // Step4 ends the phase without passing through Step5, and no state leads to Step3 or Step5.
    switch (state) {
        case Step0: return Step1;
        case Step1: return Step2;
        case Step3: return Step4;
        case Step2:
        case Step4:
        case Step5: return Phase1Finished;
        default: return state;
    }
}

std::optional<FixedMove> fixedMove(TutorialState state) {
    switch (state) {
        case TutorialState::Step3: return FixedMove{{1, 2}, {2, 1}};
        case TutorialState::Step4: return FixedMove{{3, 1}, {3, 0}};
        case TutorialState::Step5: return FixedMove{{2, 1}, {2, 2}};
        default: return std::nullopt;
    }
}

TutorialStep tutorialStep(TutorialState state, const BoardShape& shape) {
    // A shape whose rows are staggered the other way has the same pattern half a tile to the right.
    const int shift = shape.tileAt(firstGap) ? 0 : 1;
    TutorialStep step = onNormalBoard(state);
    for (auto* list : {&step.blocks, &step.targets}) {
        // On a shape with no tile at row 2, column 5, the 2s move from columns 3 and 7 to 4 and 8,
        // and the gap to 6.
        for (auto& placed : *list) placed.cell.col += shift;
    }
    return step;
}

}  // namespace solvary
