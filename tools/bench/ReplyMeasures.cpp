// How long the game takes over the costliest replies that a server can send within the caps.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "bench/Measures.h"
#include "bench/Timing.h"
#include "drive/platform/TemporaryFolder.h"
#include "drive/platform/VirtualPlatform.h"
#include "platform/JsonText.h"
#include "platform/hosted/HostedDocuments.h"
#include "platform/hosted/HostedRemoteConfig.h"

namespace solvary::bench {
namespace {

constexpr std::size_t replyCap = 8 << 20;
constexpr double budgetMs = 1000;

// `count` must be at least 1, for the last comma is taken off again: `{}` three times gives
// `{},{},{}`.
std::string repeated(std::string_view item, std::size_t count) {
    std::string list;
    list.reserve(count * (item.size() + 1));
    for (std::size_t i = 0; i < count; ++i) (list += item) += ',';
    list.pop_back();
    return list;
}

// Passes only if each time is within the budget: 812.4 and 95 read as "812 ms; 95 ms" and are met,
// while a single 1000.1 misses, though it shows as 1000 ms.
Result within(const char* what, const std::vector<double>& ms) {
    std::string measured;
    for (const double each : ms) measured += fmt::format("{}{:.0f} ms", measured.empty() ? "" : "; ", each);
    return {what, measured, fmt::format("{} ms each", budgetMs),
            std::ranges::all_of(ms, [](double each) { return each <= budgetMs; })};
}

/// Answers every request with the reply of the moment, uncompressed, on a port of this machine.
class HostileServer {
public:
    // The handler reads `reply` on a thread of the server and without a lock, so change it only
    // between requests.
    HostileServer() {
        server.Get(".*",
                   [this](const auto&, auto& response) { response.set_content(reply, "application/octet-stream"); });
        // Binding comes before the thread starts, as the address needs the port that the system
        // picked.
        const int port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        address = "http://127.0.0.1:" + std::to_string(port) + "/parse";
    }
    ~HostileServer() { server.stop(); }

    std::string reply;
    std::string address;

private:
    httplib::Server server;
    // Declared after the server, so it is destroyed first: its join waits until `stop` has ended
    // the listening, and only then does the server go.
    std::jthread thread;
};

}  // namespace

Results replies() {
    // Ends at most one byte below the cap: the last round starts at cap - 5 at most and adds 3,
    // and the bracket adds 1.
    std::string adjacent = "[{}";
    while (adjacent.size() < replyCap - 4) adjacent += ",{}";
    adjacent += ']';
    std::string keys = "{";
    for (int key = 0; keys.size() < replyCap - 20; ++key) keys += "\"" + std::to_string(key) + "\":0,";
    // Repeats the first key, so that the object also holds a duplicate.
    keys += R"("0":1})";
    const Result read =
        within("reading 8 MiB of {}; of one object's keys",
               {millisecondsFor([&] { parseJson(adjacent); }), millisecondsFor([&] { parseJson(keys); })});

    const TemporaryFolder folder;
    RunOptions options;
    options.dataFolder = folder.path();
    VirtualPlatform platform(options);
    HostileServer server;
    const ParseClient client{server.address, "solvary"};

    // About 3 MB, so the size alone stays under `replyCap`.
    server.reply = R"({"results": [)" + repeated("{}", 1'000'000) + "]}";
    const double rows = millisecondsFor([&] {
        try {
            HostedDocuments(client).query({"UserProfile", {}, "maxScore", 100});
        } catch (const std::exception&) {
            return;
        }
        // Stands outside the `try`, or the handler for the refusal would swallow it.
        throw std::runtime_error("a reply of a million rows was taken");
    });

    std::string config;
    for (int key = 0; key < 300'000; ++key) config += fmt::format(R"("k{}": 1,)", key);
    server.reply = R"({"params": {)" + config + R"("last": 1}})";
    const double configured = millisecondsFor([&] {
        std::optional<RemoteConfig::Result> result;
        HostedRemoteConfig(client).fetch([&](const RemoteConfig::Result& fetched) { result = fetched; });
        // The answer comes through the main queue, which no frame loop drains here, so this thread
        // does it.
        while (!result) {
            platform.mainQueue.waitForWork();
            platform.mainQueue.drain();
        }
        if (result->status != RemoteConfig::Status::BadAnswer) throw std::runtime_error("300,000 keys were taken");
    });
    return {read, within("refused: a million rows; 300,000 keys", {rows, configured})};
}

}  // namespace solvary::bench
