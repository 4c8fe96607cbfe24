#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// All that is left once the player has had their data deleted.
class BlockingScreen : public Node {
public:
    void onCreate() override;

private:
    void onBtnOk();
};

}  // namespace solvary
