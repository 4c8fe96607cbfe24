#pragma once

#include <array>
#include <atomic>

#include "platform/Http.h"
#include "platform/MainQueue.h"

namespace solvary {

class CurlHttp : public Http {
public:
    /// Abandons what is still under way.
    ~CurlHttp() override;

    void send(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) override;
    HttpResponse perform(const HttpRequest& request) override;

    /// While it is off every request fails at once, as without a network.
    void setOnline(bool value) { online = value; }

private:
    /// Several, so that one slow host does not hold up the others.
    struct Lane {
        std::atomic<int> waiting = 0;
        Worker worker;
    };

    std::atomic<bool> online = true;
    std::array<Lane, 4> lanes;
    std::array<Lane, 2> downloadLanes;
};

}  // namespace solvary
