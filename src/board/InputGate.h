#pragma once

#include "platform/Owner.h"

namespace solvary {

/// Whether the board and the dock take touches. A closed gate opens by itself after a while, so that a step that
/// never answers cannot freeze the game.
class InputGate : private Owner {
public:
    bool inputsEnabled() const { return open; }
    void disableInputs();
    void enableInputs();

private:
    bool open = true;
};

}  // namespace solvary
