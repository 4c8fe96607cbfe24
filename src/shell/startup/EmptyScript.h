#pragma once

#include "foundation/state/Globals.h"
#include "platform/engine/Stage.h"

namespace solvary {

/// All that the empty scene holds: the hop on to `Globals::nextScene`.
class EmptyScript : public Node {
public:
    void start() override { stage().loadScene(globals().nextScene); }
};

}  // namespace solvary
