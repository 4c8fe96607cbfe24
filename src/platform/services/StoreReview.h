#pragma once

#include <functional>

#include "platform/Singleton.h"

namespace solvary {

/// The store's own rating dialog. It never tells the game what the player chose.
class StoreReview : public Singleton<StoreReview> {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~StoreReview() = default;

    /// Fetches what one `launch` needs.
    virtual void prepare(Completion onPrepared) = 0;
    /// `onShown` runs when the dialog takes the focus from the game, which the store may decline to do.
    virtual void launch(std::function<void()> onShown, Completion onFinished) = 0;
};

}  // namespace solvary
