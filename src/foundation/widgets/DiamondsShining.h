#pragma once

#include <vector>

#include "platform/engine/Image.h"

namespace solvary {

/// Stars that pulse round a prize while the rays behind it turn. Add the prize as its child.
class DiamondsShining : public Node {
public:
    explicit DiamondsShining(float side);

    void startToShine();
    /// The rays keep turning.
    void stopAnim();

    float starTime = 0.7f;

private:
    Image* diamondBkRect;
    std::vector<Image*> starsList;
};

}  // namespace solvary
