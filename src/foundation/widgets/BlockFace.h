#pragma once

#include <array>

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary {

/// What every numbered block looks like: its face, its number or the infinity sign, and twinkling stars.
/// The parts follow the node's size.
class BlockFace : public Node {
public:
    BlockFace();

    /// Shows the face and number of that exponent, opaque.
    void showFace(int exp);
    /// The number, or the infinity picture, whichever that exponent is shown by.
    Graphic& symbol(int exp);

    /// Each twinkle lasts its own time, multiplied by the factor.
    void startStarsAnim(float timeMultiplier = 1);
    void stopStarsAnim(bool animatedHide);
    void hideStars(bool animated);
    bool isStarAnimRunning() const { return twinkling; }

    void onCreate() override { layOut(); }
    void onResize() override { layOut(); }

    Image* const bgImage;
    Label* const valueText;
    Image* const InfinityImg;

private:
    void layOut();

    std::array<Image*, 4> stars{};
    bool twinkling = false;
};

}  // namespace solvary
