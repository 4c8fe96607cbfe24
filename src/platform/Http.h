#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Singleton.h"

namespace solvary {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30;
    /// A longer answer is refused.
    std::size_t maxBytes = 8 << 20;
    /// For addresses that other players chose: refuses hosts, also those redirected to, at loopback, link-local and
    /// private addresses, which would reach this machine or its network.
    bool publicHostsOnly = false;
    /// A picture or another file from a host that players or settings name, rather than a call to a service: it
    /// travels in lanes of its own, so that a slow host cannot hold up the services, it is given up when it trickles,
    /// and it may be redirected to another host.
    bool isDownload = false;
    /// For downloads: given up when less than a kilobyte came in this many seconds.
    long stallSeconds = 5;
};

struct HttpResponse {
    /// 0 when no answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    bool timedOut = false;
    /// An answer came, but it was longer than the request allowed.
    bool tooLong = false;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Fetches http and https only, also after redirects, and verifies certificates. An https request is never redirected
/// to plain http. A call to a service follows a redirect only within its origin, its scheme, host and port, so that
/// neither its headers nor its body reach another host.
class Http : public Singleton<Http> {
public:
    virtual ~Http() = default;

    /// Answers exactly once, on the main thread, in a later frame.
    virtual void send(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) = 0;
    /// Blocks: for worker threads only.
    virtual HttpResponse perform(const HttpRequest& request) = 0;
};

/// Whether it starts with "http://" or "https://", in either case.
bool isWebAddress(std::string_view address);

/// Percent-encodes all but letters, digits and "-._~".
std::string urlEncoded(std::string_view text);

}  // namespace solvary
