#pragma once

#include "platform/Owner.h"
#include "platform/services/StoreReview.h"

namespace solvary {

class LocalStoreReview : public StoreReview, private Owner {
public:
    enum class Behaviour {
        Ask,               ///< shows a sheet with five stars
        Answered,          ///< as if the player had dealt with that sheet at once
        Withheld,          ///< reports success without showing anything, as a store may
        Fail,              ///< fails without showing anything
        FailAfterShowing,  ///< takes the focus, and then fails
    };

    void prepare(Completion onPrepared) override;
    void launch(std::function<void()> onShown, Completion onFinished) override;

    Behaviour behaviour = Behaviour::Ask;
};

}  // namespace solvary
