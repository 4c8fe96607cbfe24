#pragma once

#include <array>
#include <optional>

#include "board/rules/BoardShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace solvary {

class BlockDummy;
class GameCore;
class Image;

/// Shows the expected gesture again and again, except while the player's own finger is down.
class TutorialHand : public Node {
public:
    explicit TutorialHand(GameCore& core);

    /// Carries a ghost of the piece until its first block is on that cell; without a cell, taps the piece.
    void demonstrate(std::optional<Cell> target);
    /// Takes the hand away until the next showing.
    void park();
    void stopHandAnimation();

private:
    Routine animateHand(std::optional<Cell> target);
    void startHandAnimation(std::optional<Cell> target);
    /// Makes the ghost look like the dock's piece.
    void enableTwoBlock2();
    void handMoveAnim(Cell target);
    void showRipple();
    void startRipples();

    GameCore& core;
    Node& ripplesContainer;
    /// The hand and what it holds.
    Node& carrier;
    std::array<BlockDummy*, 2> dummyBlocks{};
    Node* hand;
};

}  // namespace solvary
