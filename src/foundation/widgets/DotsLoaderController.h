#pragma once

#include <vector>

#include "platform/engine/Image.h"

namespace solvary {

/// A row of dots that pulse one after another while something loads. Hidden until shown.
class DotsLoaderController : public Node {
public:
    explicit DotsLoaderController(float dotSide = 28, int count = 3, float addDelay = 0.35f);

    void showLoader();
    void hideLoader();

private:
    void pulse(Image& dot, bool grow);

    std::vector<Image*> ScreenLoaderDots;
    float addDelay;
};

}  // namespace solvary
