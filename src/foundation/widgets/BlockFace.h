#pragma once

#include <array>

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Tween.h"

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
    /// Also drops a stop that was put off.
    void stopStarsAnim(bool animatedHide);
    void hideStars(bool animated);
    bool isStarAnimRunning() const { return twinkling; }
    /// Stops the stars, hiding them as they go, that many seconds from now.
    void stopStarsAnimAfter(float seconds);

    void onCreate() override { layOut(); }
    void onResize() override { layOut(); }

    Image* const bgImage;
    Label* const valueText;
    Image* const InfinityImg;

protected:
    /// Shows either the number in `text` or the infinity picture.
    void showSymbol(Label& text, int exp);
    /// Ends the twinkle where it is: the stars keep their size.
    void freezeStars();

private:
    void layOut();
    void cancelDelayedStop();

    std::array<Image*, 4> stars{};
    bool twinkling = false;
    TweenId delayedStopStarsAnimId = 0;
};

}  // namespace solvary
