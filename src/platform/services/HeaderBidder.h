#pragma once

#include <functional>
#include <string>

#include "platform/Singleton.h"

namespace solvary {

/// Bids for the banner ahead of the mediation service's own auction.
class HeaderBidder : public Singleton<HeaderBidder> {
public:
    struct Slot {
        int width = 0;
        int height = 0;
        std::string id;
    };

    struct Bid {
        bool succeeded = false;
        std::string payload;  ///< the response or the error, opaque to the game
    };

    virtual ~HeaderBidder() = default;

    /// `mediator` names the service that carries the bids.
    virtual void start(const std::string& appId, const std::string& mediator) = 0;
    virtual void requestBid(const Slot& slot, std::function<void(const Bid&)> onAnswer) = 0;
};

}  // namespace solvary
