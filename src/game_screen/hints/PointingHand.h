#pragma once

#include "platform/engine/Image.h"

namespace solvary {

/// The hand of every demonstration. Its position is its fingertip's.
class PointingHand : public Image {
public:
    explicit PointingHand(float side = 170) : Image("icons/hand") {
        setSize({side, side});
        setPivot({0.5f, 0.95f});
    }
};

}  // namespace solvary
