#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace solvary {

/// An HTTP server on a free port of this machine. Give it its routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override { stop(); }

    /// Returns its address, without a trailing slash.
    std::string start() {
        const int port = bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::jthread thread;
};

}  // namespace solvary
