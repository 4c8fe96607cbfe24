#pragma once

#include "foundation/widgets/BlockFace.h"

namespace solvary {

/// A block that is only shown, on screens and dialogs.
class BlockDummy : public BlockFace {
public:
    explicit BlockDummy(float side, int exp = 1);

    /// `hideText` makes the number and the picture transparent and leaves the number's text as it was.
    void Set(int exp, bool hideText = false);
    /// The same face with the tutorial's plain number.
    void Set_tut(int exp);
    void startStarsAnim() { BlockFace::startStarsAnim(timeMultiplier2); }
    /// The stars stay as they are; the screen that stops them is about to go.
    void stopStarsAnim(bool /*animatedHide*/) { freezeStars(); }

    int ValueExp = 1;
    Image* const overlay1;
    Label* const valueSimpleText;

private:
    static constexpr float timeMultiplier2 = 1.5f;

    void setFace(int exp);
};

}  // namespace solvary
