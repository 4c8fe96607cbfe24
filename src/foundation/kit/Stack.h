#pragma once

#include "platform/engine/Node.h"

namespace solvary::kit {

/// Lines its active children up by their sizes, and is as long as they are. It places them along its axis only.
class Stack : public Node {
public:
    enum class Axis { Down, Across };

    Stack(Axis axis, float gap) : axis(axis), gap(gap) {}

    void setGap(float newGap);
    void onChildChange() override;

private:
    Axis axis;
    float gap;
};

}  // namespace solvary::kit
