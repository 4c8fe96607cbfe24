#pragma once

#include "platform/engine/Image.h"

namespace solvary {

/// A light that pulses over a power-up until it is cancelled.
class PowerUpPopupAnim : public Image {
public:
    explicit PowerUpPopupAnim(float side);

    /// Small, clear and at rest.
    void preSettingForScaleUp();
    /// Brightens and dims at one size.
    void startAnim();
    /// The other pulse: it grows as it dims, and shrinks as it brightens.
    void popUpScaleupAnim();
    void cancelPopAnim();

private:
    void restart(float alpha);
};

}  // namespace solvary
