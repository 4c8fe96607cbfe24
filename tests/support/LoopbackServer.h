#pragma once

#include <httplib.h>

#include <string>
#include <thread>
#include <type_traits>

namespace solvary {

/// An HTTP server on a free port of this machine. Give it its routes, then start it.
template <class Server>
class LoopbackServerOf : public Server {
public:
    using Server::Server;
    ~LoopbackServerOf() override { this->stop(); }

    /// Returns its address, without a trailing slash.
    std::string start() {
        const int port = this->bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
        const bool secure = !std::is_same_v<Server, httplib::Server>;
        return (secure ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port);
    }

private:
    std::jthread thread;
};

using LoopbackServer = LoopbackServerOf<httplib::Server>;
/// Takes the files of its certificate and key.
using SecureLoopbackServer = LoopbackServerOf<httplib::SSLServer>;

}  // namespace solvary
