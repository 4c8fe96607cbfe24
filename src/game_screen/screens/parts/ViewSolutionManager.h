#pragma once

#include "foundation/kit/Kit.h"

namespace solvary {

/// A dialog that lets the player look through it at the board while a finger is down on anything but a button.
class ViewSolutionManager : public Node {
public:
    /// Used like `kit::dialog`.
    static kit::Dialog& dialog(Node& screen, std::string title, Handler close = {});

    void onPointerDown(const Pointer&) override { setAlpha(0); }
    void onPointerUp(const Pointer&) override { setAlpha(1); }
};

}  // namespace solvary
