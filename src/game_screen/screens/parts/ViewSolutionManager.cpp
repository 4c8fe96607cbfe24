#include "game_screen/screens/parts/ViewSolutionManager.h"

namespace solvary {

kit::Dialog& ViewSolutionManager::dialog(Node& screen, std::string title, Handler close) {
    auto& peek = screen.add<ViewSolutionManager>();
    peek.fillParent();
    peek.setTouch(Touch::Press);
    kit::Dialog& panel = kit::dialog(peek, std::move(title), std::move(close));
    kit::label(panel.frame(), "Touch and hold to see the board", kit::type::caption).pin(anchor::bottom, {0, -64});
    return panel;
}

}  // namespace solvary
