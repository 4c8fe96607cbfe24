#pragma once

#include "social/list/ListviewItem.h"

namespace solvary {

/// One way to get diamonds: a picture, the amount, its name and a button, with a ribbon in the corner.
class ShopRow : public ListviewItem {
public:
    static constexpr float height = 280;

    void onCreate() override;
};

}  // namespace solvary
