#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// A hand that travels to a control and presses it. It shows that twice in its life, and no more.
class HandMoveController : public Node {
public:
    HandMoveController();

    /// Where each demonstration starts, and the control that it points at.
    Ref<Node> startPosRef;
    Ref<Node> targetObject;

    void showHand();
    void hideHand();

private:
    void moveFromStartPos();
    void showPointDown();

    /// It travels and presses; the picture inside it tilts.
    Node& handImage;
    Node& tiltImage;
    int noOfAnim = 2;
};

}  // namespace solvary
