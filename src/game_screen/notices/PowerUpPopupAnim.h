#pragma once

#include "platform/engine/Image.h"

namespace solvary {

/// A light that pulses over a power-up until it is cancelled.
class PowerUpPopupAnim : public Node {
public:
    explicit PowerUpPopupAnim(float side);

    /// Brightens and dims at one small size, again and again.
    void startAnim();
    void cancelPopAnim();

    /// The steps of the pulse that `startAnim` plays.
    void preSettingForScaleUp2();
    void popUpScaleupAnim2();
    void popUpScaledownAnim2();
    /// The other pulse: full size and clear, then small and bright, again and again.
    void preSettingForScaleUp();
    void popUpScaleupAnim();
    void popUpScaledownAnim();
    void preSettingForScaleDown() {}

    Image* popupImage;
    /// The picture and colour that the light had when it started.
    Sprite popImage;
    Color defaultColor;
    float scaleDown = 0.7f;
    float minAlpha = 0;
    float maxAlpha = 0.4f;
    float scaleupTime = 0.7f;
    float scaleDownTime = 0.7f;
};

}  // namespace solvary
