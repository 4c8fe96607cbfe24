#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace solvary {

class HexBoard;
class SpriteAnimController;

/// The out-of-moves salvo. It covers the canvas, so that nothing can be touched from the first missile until the
/// last bomb has gone off; then it goes.
class PoweUpArrowMissile : public Node {
public:
    explicit PoweUpArrowMissile(HexBoard& board);

    /// Missile `index` flies from below the board to that position on it, and its bomb goes off there.
    /// The last one takes the tails away when it arrives and the salvo when its bomb has gone off.
    void showMissileAnimation(int index, Vec2 pos, bool isLast);

private:
    struct Tail {
        Node* missile;
        Node* flame;
        SpriteAnimController* animation;
    };

    Tail& tailAt(int index);
    SpriteAnimController& bombAt(int index);

    HexBoard& board;
    std::vector<Tail> tailControllerList;
    std::vector<SpriteAnimController*> bombControllerList;
};

}  // namespace solvary
