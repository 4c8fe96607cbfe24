#pragma once

#include "foundation/kit/Kit.h"
#include "foundation/widgets/DotsLoaderController.h"

namespace solvary {

/// What the player sees while the application starts.
class SplashView : public kit::Backdrop {
public:
    SplashView() {
        kit::icon(*this, "ui/glow", 1080, {0, 120}).setColor(kit::palette::blue.faded(0.4f));
        kit::image(*this, "ui/logo", {0, 120}, {900, 520});
        auto& dots = add<DotsLoaderController>(36.f);
        dots.setY(-380);
        dots.showLoader();
    }
};

}  // namespace solvary
