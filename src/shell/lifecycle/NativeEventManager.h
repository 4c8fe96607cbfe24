#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// Ends the session when the application goes to the background, and starts a new one when it returns.
class NativeEventManager : public Node {
public:
    NativeEventManager() : Node("NativeEventManager") {}

    void onPause(bool paused) override;
    void onQuit() override;
};

}  // namespace solvary
