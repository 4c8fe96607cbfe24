#pragma once

#include <array>

#include "board/Placement.h"
#include "board/rules/DockRules.h"
#include "board/rules/SavedGameRules.h"
#include "platform/Random.h"
#include "platform/engine/Node.h"

namespace solvary {

class Block;
class GameCore;

/// The dock's piece: one block or two, turned by a tap and dragged onto the board.
/// It rests at its parent's origin, and has the board's scale.
class NewPieces : public Node {
public:
    /// Asks `generateNewBlocks` for a drawn piece.
    static constexpr int drawn = -1;

    explicit NewPieces(GameCore& core);

    /// Discarded blocks fly to this node.
    Ref<Node> deleteBtn;

    /// Null from a drop or a discard until the next piece comes; the second is also null for a single block.
    Block* block1() const { return first; }
    Block* block2() const { return second; }
    std::vector<Block*> blocks() const;
    /// The first block's slot; -1 for a single block that was given, not drawn.
    int block1PosIndex() const { return slot; }

    /// A single block of exponent `num`, or a drawn piece. Nothing while the tutorial runs.
    void generateNewBlocks(int num = drawn);
    /// Either exponent may be `noBlock`.
    void generateLoadGameBlocks(int exp1, int exp2);
    void tut_generateNewBlocks(int num1, int num2);
    /// Throws the piece away, and calls back when the next one has come.
    void deleteAndGenerateNewBlocks(Action onReplaced);
    /// Gives blocks that the window has left behind values inside it.
    void liftInto(int winMin);
    /// A swap or new locks can leave free tiles but no two that touch. A double piece then keeps only its first
    /// block, as if it had been drawn for this board.
    void shrinkToFit();
    void clear();

    /// Lays the slots for the board's measures and its scale on the screen.
    void updateBlockGenerationPos(float xDist, float blockSize);

    /// Where a finger must be for the first block to hover over that world position.
    Vec2 fingerFor(Vec2 target) const;

    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

private:
    static constexpr int noSlot = -1;

    /// From here on they are no longer the piece, whatever the finger or a save does.
    std::vector<Block*> giveUpBlocks();
    void offer(int exp1, int exp2);
    void offerDrawnPiece();
    Block& createBlock(int exp);
    Vec2 restOf(const Block& block) const;
    void spendDraws(int discardedExp);

    /// Where the dock rests, in world coordinates.
    Vec2 originPoint() const;
    /// Where the middle of the piece is held for a finger there.
    Vec2 targetFor(Vec2 finger) const;
    void onTaped();
    /// Sends the block to where it rests in the piece as that is turned now.
    void rotateBlock(Block& block);
    std::vector<Landing> landings() const;
    void drop();
    void cancelAnim();
    void moveBackToOriginal(bool withAnimation);
    void showTargetPlace();

    GameCore& core;
    /// The delayed steps, which must survive when the node's own movement is cancelled.
    Owner timers;
    Block* first = nullptr;
    Block* second = nullptr;
    /// Where the blocks of a double piece sit, by slot.
    std::array<Vec2, slotCount> originPoints;
    int slot = 0;
    Random randomSingleNum;
    /// The last piece was made single by chance, which never happens twice in a row.
    bool isSingle = false;
    /// The finger has not dragged since it went down.
    bool shouldRotate = false;
    /// How far from the dock the finger must be for the piece to follow.
    float minDist = 0.3f * worldUnit;
};

}  // namespace solvary
