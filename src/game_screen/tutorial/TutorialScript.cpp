#include "game_screen/tutorial/TutorialScript.h"

namespace solvary {
namespace {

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
            return {.header = "Good!", .subText = "Place the Number!", .targets = {{{3, 4}, 3}, {firstGap, 2}}};
        default: return {.header = "Awesome!", .subText = "Let's Play"};
    }
}

}  // namespace

TutorialStep tutorialStep(TutorialState state, const BoardShape& shape) {
    // A shape whose rows are staggered the other way has the same pattern half a tile to the right.
    const int shift = shape.tileAt(firstGap) ? 0 : 1;
    TutorialStep step = onNormalBoard(state);
    for (auto* list : {&step.blocks, &step.targets}) {
        for (auto& placed : *list) placed.cell.col += shift;
    }
    return step;
}

}  // namespace solvary
