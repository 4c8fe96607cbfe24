#pragma once

#include "foundation/kit/Stack.h"
#include "foundation/widgets/DotsLoaderController.h"
#include "platform/engine/Label.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// Covers the screen while the game waits for an answer. The back key gives up, unless the stack is locked.
class Loader : public ScreenOf<LoaderData> {
    void build() override;
    void onOpen() override;
    void onClose() override { dots->hideLoader(); }

    void showText();
    void fitPlate();
    void showErrorScreen();

    Node* bgImage = nullptr;
    Image* plate = nullptr;
    kit::Stack* content = nullptr;
    DotsLoaderController* dots = nullptr;
    Label* text = nullptr;
};

/// Takes the loader away, if it is up, without running its `onPop`.
void closeLoader();

}  // namespace solvary
