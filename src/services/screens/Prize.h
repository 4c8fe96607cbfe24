#pragma once

#include "foundation/kit/Kit.h"

namespace solvary {

/// Diamonds in a turning halo, with their number.
class Prize : public Node {
public:
    explicit Prize(float height);
    void setAmount(int diamonds);

private:
    Label* amount;
};

}  // namespace solvary
