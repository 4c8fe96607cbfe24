/*
 * Pulses one round image by letting the end of each fade start the next. There are two separate
 * loops over the same image, and startAnim() enters the one whose methods end in 2. Neither loop
 * counts its rounds, so it takes cancelPopAnim() to end them.
 */
#include "game_screen/notices/PowerUpPopupAnim.h"

#include "platform/engine/Tween.h"

namespace solvary {

PowerUpPopupAnim::PowerUpPopupAnim(float side) : popupImage(&addAt<Image>({}, {side, side}, "ui/circle")) {
    popupImage->setActive(false);
}

void PowerUpPopupAnim::startAnim() {
    if (!popupImage) return;
    popupImage->setActive(true);
    popImage = popupImage->sprite();
    defaultColor = popupImage->color();
    preSettingForScaleUp2();
}

void PowerUpPopupAnim::preSettingForScaleUp2() {
    popupImage->setScale(scaleDown);
    popupImage->setColorAlpha(minAlpha);
    popUpScaleupAnim2();
}

void PowerUpPopupAnim::popUpScaleupAnim2() {
    tween::fade(*popupImage, maxAlpha, scaleupTime).then([this] { popUpScaledownAnim2(); });
}

void PowerUpPopupAnim::popUpScaledownAnim2() {
    // Goes back through the preset, so each round starts from the same scale and alpha. With the
    // default times a round lasts 1.4 s.
    tween::fade(*popupImage, minAlpha, scaleDownTime).then([this] { preSettingForScaleUp2(); });
}

void PowerUpPopupAnim::preSettingForScaleUp() {
    popupImage->setScale(scaleDown);
    popupImage->setColorAlpha(minAlpha);
}

// This loop passes straight between its two halves and skips the preset. Size and alpha move in
// opposite directions: scale 1 goes with minAlpha, scaleDown with maxAlpha.
void PowerUpPopupAnim::popUpScaleupAnim() {
    tween::scale(*popupImage, 1, scaleupTime);
    tween::fade(*popupImage, minAlpha, scaleupTime).then([this] { popUpScaledownAnim(); });
}

void PowerUpPopupAnim::popUpScaledownAnim() {
    tween::scale(*popupImage, scaleDown, scaleDownTime);
    tween::fade(*popupImage, maxAlpha, scaleDownTime).then([this] { popUpScaleupAnim(); });
}

void PowerUpPopupAnim::cancelPopAnim() {
    // Cancelling comes before hiding because the fades would otherwise keep starting one another
    // on the hidden image.
    tween::cancel(*popupImage);
    popupImage->setActive(false);
}

}  // namespace solvary
