/*
 * Declares the two-button dialog; its methods are private and are reached through the base class
 * or the button handlers.
 */
#pragma once

#include <array>

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// A question with up to two answers.
class ChoiceDialogSmallTwoBtns : public ScreenOf<ChoiceDialogSmallTwoBtnsData> {
    void build() override;
    void onOpen() override;
    void beforeRecord() override;
    // Releases whatever the callbacks captured. A tap after this finds no callback to run.
    void onClose() override { data.buttonCallbacks.clear(); }

    void onBtn1Click() { choose(0); }
    void onBtn2Click() { choose(1); }
    void choose(std::size_t index);

    kit::Dialog* panel = nullptr;
    Label* msgText = nullptr;
    std::array<kit::ExButton*, 2> buttons{};
};

}  // namespace solvary
