#pragma once

#include "board/views/Block.h"

namespace solvary {

/// The queue of blocks of an earlier board. Only a developer test of the pools still uses it.
class BlockPool {
public:
    /// New blocks are made under `parent`, at that size, and wait there inactive.
    BlockPool(Node& parent, float blockSize)
        : blocks([this, &parent, blockSize]() -> Block& { return parent.add<Block>(blocks, blockSize); }) {}

    Block& GetFromPool() { return blocks.take(); }
    void ReturnToPool(Block& block) { blocks.give(block); }

private:
    Pool<Block> blocks;
};

}  // namespace solvary
