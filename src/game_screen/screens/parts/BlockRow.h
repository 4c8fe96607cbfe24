#pragma once

#include <array>

#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/parts/Showcase.h"

namespace solvary {

/// Three blocks of rising value that slide into a showcase. The one in the light is large, the others small and dim.
class BlockRow : public Showcase {
public:
    /// A block is left out where its exponent is this.
    static constexpr int none = 0;

    explicit BlockRow(Color light = warmLight);

    /// Puts the row in the wings, with the first block large. A block left out stays out in later openings.
    void setBlocks(std::array<int, 3> exponents);
    BlockDummy& block(std::size_t index) { return *blocks.at(index); }

    /// Glides the first block a little past the light and settles it there. Returns the time from now at which it
    /// rests.
    float slideIn(float delay, float glide, float settle);
    /// Moves on, so that the second block takes the light from the first. Returns likewise.
    float advance(float delay, float glide);
    /// Marks the third place as the next to reach, also where no block stands: its label pops, and its lock pops or
    /// grows.
    void markNext(float delay, bool growLock = false);

private:
    Node* blocksPanel;
    std::array<BlockDummy*, 3> blocks{};
    Node* lockImage;
    Node* nextText;
};

}  // namespace solvary
