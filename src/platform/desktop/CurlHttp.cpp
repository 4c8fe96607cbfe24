#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace solvary {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

struct Release {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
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
    HeaderList list(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        curl_slist_append(list.get(), std::string(name).append(": ").append(value).c_str());
    }
    return list;
}

void describe(CURL* curl, const HttpRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
    if (request.method == "GET") return;
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    if (request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

}  // namespace

CurlHttp::~CurlHttp() {
    online = false;
}

void CurlHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) {
    Lane& lane = *std::ranges::min_element(lanes, {}, [](const Lane& each) { return each.waiting.load(); });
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
    const std::unique_ptr<CURL, Release> handle(curl_easy_init());
    CURL* curl = handle.get();
    if (!curl) return {.error = "The HTTP client cannot be started"};

    Transfer transfer{request, online};
    const HeaderList headers = headersOf(request);
    describe(curl, request);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    if (transfer.tooLong) return {.error = "The answer is too long"};
    // The general message never repeats the address, which may hold a key.
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code), .timedOut = code == CURLE_OPERATION_TIMEDOUT};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(transfer.body)};
}

}  // namespace solvary
