#pragma once

#include <functional>

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace solvary {

class Image;

/// A hand that comes to the button it is added to and presses it twice, over and over. A new press stops it.
class HandAnimManager2 : public Node {
public:
    HandAnimManager2();

    /// Ignored while it plays. The callback gets the number of loops begun, one more than asked for if all ran.
    void startHandAnim(int noOfLoops, std::function<void(int loopsBegun)> onStop);
    void stopHandAnim();

    void update(float seconds) override;

private:
    Routine demonstrate(int noOfAnimLoop);
    void setPressed(bool pressed);

    Image& circleImage;
    Image& handImage;
    std::function<void(int)> onAnimStop;
    int animLoopCount = 0;
};

}  // namespace solvary
