#pragma once

#include "foundation/widgets/BlockDummy.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// The prize of the double-up offer, and its two ways of making an entrance.
class DoubledBlock : public Node {
public:
    explicit DoubledBlock(float side);

    /// Pops in, wobbles and glints.
    void showPlain(int exp);
    /// Turns round and is crowned, while the arrow that points at it fills.
    void showFlipped(int exp, Image& arrow);

private:
    Routine changeSprites(int exp);
    Routine animateArrow(Image* arrow);
    void glint(float shineSeconds, Action then = {});

    Node* spinnerImageRect;
    BlockDummy* block;
    Node* Gold;
    Node* crownImage;
    Node* shinner;
    Node* star;
    bool hasGlinted = false;
};

}  // namespace solvary
