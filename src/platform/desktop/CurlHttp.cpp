#include "platform/desktop/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "platform/AppSettings.h"
#include "platform/Text.h"
#include "platform/desktop/LoadedLibrary.h"

namespace solvary {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

/// Curl, and the score of libraries behind it, are loaded at the first request rather than at every start: most
/// starts send none, and loading them would take longer than opening the window.
struct Curl {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    /// Null when the library or one of its functions is missing.
    static const Curl* load() {
        static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
            LoadedLibrary library("libcurl.so.4");
            Curl curl;
            const auto find = [&](auto& function, const char* name) { return library.find(function, name); };
            const bool complete =
                find(curl.easy_init, "curl_easy_init") && find(curl.easy_setopt, "curl_easy_setopt") &&
                find(curl.easy_perform, "curl_easy_perform") && find(curl.easy_getinfo, "curl_easy_getinfo") &&
                find(curl.easy_strerror, "curl_easy_strerror") && find(curl.easy_cleanup, "curl_easy_cleanup") &&
                find(curl.slist_append, "curl_slist_append") && find(curl.slist_free_all, "curl_slist_free_all");
            if (!complete) return std::nullopt;
            return curl;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

/// Only called once the library has loaded.
const Curl& curl() {
    return *Curl::load();
}

struct Release {
    void operator()(CURL* handle) const { curl().easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl().slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, Release>;

struct Transfer {
    const HttpRequest& request;
    const std::atomic<bool>& online;
    std::string body;
    bool tooLong = false;
};

std::size_t onData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    transfer.tooLong = transfer.body.size() + size > transfer.request.maxBytes;
    if (transfer.tooLong) return 0;
    transfer.body.append(data, size);
    return size;
}

int onProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->online ? 0 : 1;
}

/// Curl takes 0 for no limit at all.
long milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000));
}

bool breaksOutOfItsLine(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

HeaderList headersOf(const HttpRequest& request) {
    HeaderList list(curl().slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        curl().slist_append(list.get(), std::string(name).append(": ").append(value).c_str());
    }
    return list;
}

bool isPrivate(in_addr_t hostOrder) {
    const auto in = [hostOrder](std::uint32_t network, int bits) {
        return (hostOrder >> (32 - bits)) == (network >> (32 - bits));
    };
    return in(0x00000000, 8) || in(0x0A000000, 8) || in(0x64400000, 10) || in(0x7F000000, 8) || in(0xA9FE0000, 16) ||
           in(0xAC100000, 12) || in(0xC0A80000, 16);
}

/// Loopback, link-local, private and unspecified addresses, also IPv4 ones inside an IPv6 address.
bool isPrivate(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        return isPrivate(ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr));
    }
    if (address.sa_family != AF_INET6) return true;
    const in6_addr& six = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&six) || IN6_IS_ADDR_V4COMPAT(&six)) {
        in_addr_t four = 0;
        std::memcpy(&four, &six.s6_addr[12], sizeof four);
        return isPrivate(ntohl(four));
    }
    constexpr std::uint8_t uniqueLocal = 0xFC, uniqueLocalMask = 0xFE;
    return IN6_IS_ADDR_LOOPBACK(&six) || IN6_IS_ADDR_UNSPECIFIED(&six) || IN6_IS_ADDR_LINKLOCAL(&six) ||
           IN6_IS_ADDR_SITELOCAL(&six) || (six.s6_addr[0] & uniqueLocalMask) == uniqueLocal;
}

/// Sees every address that a transfer connects to, once the name is resolved, also after each redirect.
curl_socket_t openPublicSocket(void* /*context*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
    if (isPrivate(address->addr)) return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

void describe(CURL* handle, const HttpRequest& request) {
    const auto setopt = curl().easy_setopt;
    setopt(handle, CURLOPT_URL, request.url.c_str());
    setopt(handle, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // A redirect to plain http would give up the certificate's word on who answers.
    const bool secure = text::lower(request.url).starts_with("https:");
    setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : allowedProtocols);
    if (request.publicHostsOnly) setopt(handle, CURLOPT_OPENSOCKETFUNCTION, openPublicSocket);
    // A call's redirects are followed one by one, each checked first.
    setopt(handle, CURLOPT_FOLLOWLOCATION, request.isDownload ? 1L : 0L);
    setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    if (request.isDownload) {
        constexpr long trickleBytesPerSecond = 1024;
        setopt(handle, CURLOPT_LOW_SPEED_LIMIT, trickleBytesPerSecond);
        setopt(handle, CURLOPT_LOW_SPEED_TIME, request.stallSeconds);
    }
    setopt(handle, CURLOPT_NOSIGNAL, 1L);
    setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds));
    setopt(handle, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
    if (request.method == "GET") return;
    setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    if (request.method != "POST") setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

/// Scheme, host and port, in small letters: what a redirect of a call may not leave.
std::string originOf(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos) return {};
    return text::lower(url.substr(0, url.find_first_of("/?#", start + 3)));
}

/// One request, without following a redirect unless it is a download; `location` is where a call is redirected.
HttpResponse transfer(const HttpRequest& request, const std::atomic<bool>& online, std::string& location) {
    const std::unique_ptr<CURL, Release> owned(curl().easy_init());
    CURL* handle = owned.get();
    if (!handle) return {.error = "The HTTP client cannot be started"};
    const auto setopt = curl().easy_setopt;

    Transfer transfer{request, online};
    const HeaderList headers = headersOf(request);
    describe(handle, request);
    setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    setopt(handle, CURLOPT_WRITEFUNCTION, onData);
    setopt(handle, CURLOPT_WRITEDATA, &transfer);
    setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    setopt(handle, CURLOPT_NOPROGRESS, 0L);
    // Trusted beside the system's, such as those of a TLS proxy's own in front of the hosted backend.
    const std::string certificates = setting("http.certificates");
    if (!certificates.empty()) setopt(handle, CURLOPT_CAINFO, certificates.c_str());

    const CURLcode code = curl().easy_perform(handle);
    if (transfer.tooLong) return {.error = "The answer is too long", .tooLong = true};
    // The general message never repeats the address, which may hold a key.
    if (code != CURLE_OK) return {.error = curl().easy_strerror(code), .timedOut = code == CURLE_OPERATION_TIMEDOUT};
    long status = 0;
    curl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    char* redirect = nullptr;
    if (!request.isDownload && curl().easy_getinfo(handle, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect) {
        location = redirect;
    }
    return {static_cast<int>(status), std::move(transfer.body)};
}

}  // namespace

CurlHttp::~CurlHttp() {
    online = false;
}

void CurlHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) {
    const std::span<Lane> kind = request.isDownload ? std::span<Lane>(downloadLanes) : std::span<Lane>(lanes);
    Lane& lane = *std::ranges::min_element(kind, {}, [](const Lane& each) { return each.waiting.load(); });
    ++lane.waiting;
    lane.worker.run([this, &lane, request = std::move(request), onAnswer = std::move(onAnswer)]() mutable {
        // Named in full: during destruction a virtual call would race with the destructor.
        MainQueue::instance().post(
            [response = CurlHttp::perform(request), onAnswer = std::move(onAnswer)] { onAnswer(response); });
        --lane.waiting;
    });
}

HttpResponse CurlHttp::perform(const HttpRequest& request) {
    if (!online) return {.error = "The network is unreachable"};
    if (request.url.empty()) return {.error = "No address is set"};
    if (std::ranges::any_of(request.headers, breaksOutOfItsLine)) return {.error = "A header holds a line break"};
    if (!Curl::load()) return {.error = "The HTTP client cannot be loaded"};

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(request.timeoutSeconds);
    HttpRequest hop = request;
    for (long redirects = 0;; ++redirects) {
        std::string location;
        HttpResponse response = transfer(hop, online, location);
        if (location.empty()) return response;
        if (originOf(location) != originOf(request.url)) return {.error = "A redirect to another host was refused"};
        if (redirects == maxRedirects) return {.error = "Too many redirects"};
        // The redirects share the time of the request.
        hop.timeoutSeconds = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (hop.timeoutSeconds <= 0) return {.error = "Timeout was reached", .timedOut = true};
        hop.url = location;
        // As browsers do: a form posted again would be sent twice.
        if (response.status == 303 || ((response.status == 301 || response.status == 302) && hop.method == "POST")) {
            hop.method = "GET";
            hop.body.clear();
        }
    }
}

}  // namespace solvary
