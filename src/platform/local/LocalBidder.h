/*
 * Answers each bid request with a made-up bid that carries the slot's size as text.
 */
#pragma once

#include "platform/local/Later.h"
#include "platform/services/HeaderBidder.h"

namespace solvary {

class LocalBidder : public HeaderBidder, private Owner {
public:
    void start(const std::string&, const std::string&) override {}

    void requestBid(const Slot& slot, std::function<void(const Bid&)> onAnswer) override {
        const std::string size = std::to_string(slot.width) + "x" + std::to_string(slot.height);
        // Settled at the request, and only the answer is posted: 320 by 50 gives "320x50", even if
        // the connection drops before it arrives.
        const Bid bid = failing || isOffline() ? Bid{false, "no bid for " + size} : Bid{true, size};
        later(*this, [onAnswer, bid] { onAnswer(bid); });
    }

    bool failing = false;
};

}  // namespace solvary
