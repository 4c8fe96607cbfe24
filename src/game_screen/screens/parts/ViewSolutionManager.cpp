#include "game_screen/screens/parts/ViewSolutionManager.h"

namespace solvary {

kit::Dialog& ViewSolutionManager::dialog(Node& screen, std::string title, Handler close) {
    auto& peek = screen.add<ViewSolutionManager>();
    peek.fillParent();
    peek.setTouch(Touch::Press);
    kit::Dialog& panel = kit::dialog(peek, std::move(title), std::move(close));
    Image& hint = kit::sliced(panel.frame(), "ui/round", 38, {}, {620, 76});
    hint.setColor(kit::palette::ink);
    hint.pin(anchor::bottom, {0, -72});
    kit::label(hint, "Touch and hold to see the board", kit::type::caption);
    return panel;
}

}  // namespace solvary
