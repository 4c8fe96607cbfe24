#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// Faint hexagons that float along the edges of the home scene.
class DriftingBlocks : public Node {
public:
    void onCreate() override;
};

}  // namespace solvary
