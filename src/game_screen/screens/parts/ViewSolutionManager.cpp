/*
 * Puts the dialog inside a full-screen layer that takes presses, so that changing the layer's
 * alpha hides or shows the whole dialog.
 */
#include "game_screen/screens/parts/ViewSolutionManager.h"

namespace solvary {

kit::Dialog& ViewSolutionManager::dialog(Node& screen, std::string title, Handler close) {
    auto& peek = screen.add<ViewSolutionManager>();
    peek.fillParent();
    peek.setTouch(Touch::Press);
    return kit::dialog(peek, std::move(title), std::move(close));
}

}  // namespace solvary
