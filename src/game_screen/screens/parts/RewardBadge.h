#pragma once

#include "foundation/kit/Kit.h"
#include "foundation/widgets/DiamondsShining.h"

namespace solvary {

/// A twinkling diamond and the amount on offer.
class RewardBadge : public Node {
public:
    RewardBadge();

    int amount() const { return amount_; }
    void setAmount(int diamonds);
    /// The amount changes at once; the badge swells and shows it a moment later.
    void multiply(int multiplier);

    Image& diamond() { return *diamond_; }
    DiamondsShining& shining() { return *shining_; }
    Label& label() { return *label_; }

private:
    DiamondsShining* shining_;
    Image* diamond_;
    Label* label_;
    int amount_ = 0;
};

}  // namespace solvary
