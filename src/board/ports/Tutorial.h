#pragma once

#include "platform/Singleton.h"

namespace solvary {

class Block;

/// The first-run tutorial. While it runs it supplies the board and the pieces, and takes the end of every cycle.
class Tutorial : public Singleton<Tutorial> {
public:
    virtual ~Tutorial() = default;

    virtual bool isRunning() = 0;
    /// Builds the current step.
    virtual void Setup() = 0;
    virtual int getBlockExp(int col) = 0;

    virtual void onMouseDown() = 0;
    /// Whether the piece may turn.
    virtual bool onBlockRotate() = 0;
    /// Whether the piece's first block may land there.
    virtual bool validatePos(Block& block, int row, int col) = 0;
    virtual void onMerge() = 0;
};

}  // namespace solvary
