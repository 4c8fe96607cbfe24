#pragma once

#include "foundation/widgets/BlockFace.h"

namespace solvary {

/// A block that is only shown, on screens and dialogs.
class BlockDummy : public BlockFace {
public:
    explicit BlockDummy(float side, int exp = 1) {
        setSize({side, side});
        Set(exp);
    }

    void Set(int exp, bool hideText = false) {
        ValueExp = exp;
        showFace(exp);
        if (hideText) symbol(exp).setColorAlpha(0);
    }
    void startStarsAnim() { BlockFace::startStarsAnim(1.5f); }

    int ValueExp = 1;
};

}  // namespace solvary
