#pragma once

#include <array>
#include <functional>

#include "foundation/kit/Kit.h"

namespace solvary {

/// A bar of reward multipliers over which a needle sweeps back and forth.
class MultiplierBar : public Node {
public:
    static constexpr std::array rewardsX{2, 3, 4, 5, 4, 3, 2};

    /// `onChange` hears each multiplier that comes under the needle.
    explicit MultiplierBar(std::function<void(int multiplier)> onChange);

    void startNeedle(float delay);
    /// Settles the needle on the nearest mark, and returns that mark's multiplier.
    int stopNeedle();
    /// Stops the needle where it is.
    void haltNeedle();

private:
    void moveNeedle(float x);
    std::size_t nearestMark() const;

    std::function<void(int)> onChange;
    std::array<Node*, rewardsX.size()> xRewardValueObjs{};
    Node* needle = nullptr;
    /// The mark under the needle; none until it runs.
    Node* raised = nullptr;
};

}  // namespace solvary
