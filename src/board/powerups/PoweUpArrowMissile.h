#pragma once

#include "platform/engine/Node.h"

namespace solvary {

class HexBoard;

/// The out-of-moves salvo. It covers the canvas, so that nothing can be touched while the missiles fly.
class PoweUpArrowMissile : public Node {
public:
    explicit PoweUpArrowMissile(HexBoard& board);

    /// One missile from below the board to that position on it.
    void showMissileAnimation(Vec2 pos);

private:
    void blast(Vec2 pos);

    HexBoard& board;
};

}  // namespace solvary
