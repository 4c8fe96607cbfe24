/*
 * Runs the HTTP client against servers on this machine and checks what it follows, refuses and
 * gives up on. The constructor sets up one route for each behaviour, and a second server stands
 * for a foreign origin and counts what reaches it. A test sends its request through fetch(), which
 * lets the main queue run until the answer is there. Handlers run on the servers' threads, so what
 * they share with the test is atomic, under the mutex or a latch. Those that block are let go in
 * the destructor.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>

#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

class CurlHttpTest : public PlatformTest {
protected:
    CurlHttpTest() {
        files::write(secret, "secret");
        server.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
        });
        server.Get("/long", [](const auto&, auto& response) { response.set_content(std::string(5000, 'x'), "a/b"); });
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/long"); });
        server.Get("/to-file", [this](const auto&, auto& response) { response.set_redirect("file://" + secret); });
        // Gives no answer while the test runs, so a request here can end only by a time limit of
        // the client.
        server.Get("/silent", [this](const auto&, auto&) { testIsOver.wait(); });

        // Another port of this machine is another origin.
        otherHost.Get("/.*", [this](const auto&, auto& response) {
            ++reachedOtherHost;
            response.set_content(std::string(5000, 'x'), "a/b");
        });
        otherHost.Put("/.*", [this](const auto&, auto&) { ++reachedOtherHost; });
        const std::string other = otherHost.start();
        // The address is captured by value, since the local string is gone when the handler runs.
        server.Get("/away", [other](const auto&, auto& response) { response.set_redirect(other + "/long"); });
        // Status 307 asks for the same method and body again, so following it would hand the body
        // to the other host. Status 303 below turns the request into a GET.
        server.Put("/away", [other](const auto&, auto& response) { response.set_redirect(other + "/put", 307); });
        server.Put("/here", [](const auto&, auto& response) { response.set_redirect("/put", 307); });
        server.Put("/put", [](const auto& request, auto& response) { response.set_content(request.body, "a/b"); });
        server.Post("/posted", [](const auto&, auto& response) { response.set_redirect("/long", 303); });

        // A slow host holds its answer back until the test releases it, or for longer than a test may take.
        server.Get("/slow", [this](const auto&, auto& response) {
            std::unique_lock lock(mutex);
            // Waiting gives up the lock, so several slow answers can wait side by side. The
            // counter rises only when the release came before the 20 seconds were over.
            if (release.wait_for(lock, std::chrono::seconds(20), [this] { return released; })) ++releasedInTime;
            response.set_content(std::string(5000, 'x'), "a/b");
        });
        server.Get("/release", [this](const auto&, auto& response) {
            letTheSlowHostGo();
            response.set_content("released", "a/b");
        });
        address = server.start();
    }
    ~CurlHttpTest() override {
        // Handlers may still be waiting here. They must be let go before the servers are
        // destroyed, or stopping a server would wait for them.
        testIsOver.count_down();
        letTheSlowHostGo();
    }

    void letTheSlowHostGo() {
        // The flag changes under the lock, so a handler that has just tested it cannot miss the
        // wake-up.
        const std::scoped_lock lock(mutex);
        released = true;
        release.notify_all();
    }

    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        platform->http.send(std::move(request), [&](const HttpResponse& answer) { answers.push_back(answer); });
        // An answer must not arrive from within send(); callers rely on being called back in a
        // later frame, once they have finished their own setup.
        EXPECT_TRUE(answers.empty());
        settle();
        // One answer for one request, also when it fails.
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // The servers stand after what their handlers use. Members are destroyed in reverse order, so
    // the servers go first.
    std::string secret = folder / "secret";
    std::latch testIsOver{1};
    std::mutex mutex;
    std::condition_variable release;
    bool released = false;
    int releasedInTime = 0;
    std::atomic<int> reachedOtherHost = 0;
    LoopbackServer otherHost;
    LoopbackServer server;
    std::string address;
};

TEST_F(CurlHttpTest, PostsFollowsRedirectsAndReportsTheStatus) {
    EXPECT_EQ(fetch({address + "/echo", "POST", {{"X-Name", "Ada"}}, " was here"}).body, "Ada was here");
    EXPECT_EQ(fetch({address + "/moved"}).body.size(), 5000u);
    // A status such as 404 is passed on as an answer; status 0 is kept for requests that got none.
    EXPECT_EQ(fetch({address + "/nothing"}).status, 404);
}

TEST_F(CurlHttpTest, RefusesWhatIsUnsafeOrTooMuch) {
    // The limit of 4999 is one byte less than the answer of 5000, and nothing of the cut body may
    // be handed out. The line break in the last header would start a second header of its own.
    const HttpRequest refused[] = {
        {.url = ""},
        {.url = "file://" + secret},
        {.url = address + "/to-file"},
        {.url = address + "/long", .maxBytes = 4999},
        {.url = address + "/long", .headers = {{"X-Name", "a\r\nX-Other: b"}}},
    };
    for (const HttpRequest& request : refused) {
        const HttpResponse answer = fetch(request);
        EXPECT_TRUE(answer.status == 0 && answer.body.empty() && !answer.error.empty()) << request.url;
    }
    // Running out of time has its own flag, so a caller can tell it from a refusal.
    EXPECT_TRUE(fetch({.url = address + "/silent", .timeoutSeconds = 0.05}).timedOut);
}

TEST_F(CurlHttpTest, ACallIsRedirectedOnlyWithinItsOriginAndADownloadAlsoElsewhere) {
    // The GET tries whether headers are carried across, the PUT whether a body is.
    for (const HttpRequest& call :
         {HttpRequest{address + "/away"}, HttpRequest{address + "/away", "PUT", {}, "secret"}}) {
        const HttpResponse answer = fetch(call);
        EXPECT_TRUE(answer.status == 0 && answer.body.empty() && !answer.error.empty()) << call.method;
    }
    EXPECT_EQ(reachedOtherHost, 0) << "neither the headers nor the body went there";

    // Within the origin a 307 repeats the PUT with its body, which comes back as "kept"; the 303
    // after it becomes a GET of the 5000 bytes.
    EXPECT_EQ(fetch({address + "/here", "PUT", {}, "kept"}).body, "kept");
    EXPECT_EQ(fetch({address + "/posted", "POST", {}, "form"}).body.size(), 5000u);
    // Only the download flag differs from the refused GET above, and now the other host is reached
    // once.
    EXPECT_EQ(fetch({.url = address + "/away", .isDownload = true}).body.size(), 5000u);
    EXPECT_EQ(reachedOtherHost, 1);
}

TEST_F(CurlHttpTest, ASlowPictureHostHoldsUpNoCallToAService) {
    int downloaded = 0;
    // Six pictures occupy the slow route before the call is sent. If calls queued behind
    // downloads, the release would go out only after the handlers had given up, and releasedInTime
    // would stay below 6.
    for (int picture = 0; picture < 6; ++picture) {
        platform->http.send({.url = address + "/slow", .isDownload = true},
                            [&](const HttpResponse& answer) { downloaded += answer.ok(); });
    }
    EXPECT_EQ(fetch({address + "/release"}).body, "released");
    // The settling inside fetch() has also brought in the answers of the pictures.
    EXPECT_EQ(downloaded, 6);
    EXPECT_EQ(releasedInTime, 6) << "the call was answered while the pictures waited";

    // The total limit of 600 seconds is far off, so it is the second without any data that ends
    // this download.
    const HttpResponse trickle =
        fetch({.url = address + "/silent", .timeoutSeconds = 600, .isDownload = true, .stallSeconds = 1});
    EXPECT_TRUE(trickle.timedOut);
}

TEST_F(CurlHttpTest, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    // A certificate of the test's own, trusted as a TLS proxy's would be.
    const std::string key = folder / "key.pem", certificate = folder / "certificate.pem";
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + certificate + " 2>/dev/null";
    // The certificate names the IP address as an alternative name because the client connects by
    // address, and the name check would fail otherwise.
    ASSERT_EQ(std::system(make.c_str()), 0);
    options.settings = R"({"http": {"certificates": ")" + certificate + R"("}})";
    // The certificate setting takes effect when the platform is opened anew.
    reopen();

    SecureLoopbackServer secure(certificate.c_str(), key.c_str());
    secure.Get("/long", [](const auto&, auto& response) { response.set_content(std::string(5000, 'x'), "a/b"); });
    secure.Get("/across", [](const auto&, auto& response) { response.set_redirect("/long"); });
    secure.Get("/down", [this](const auto&, auto& response) { response.set_redirect(address + "/long"); });
    const std::string secureAddress = secure.start();

    // Shows first that the certificate is accepted and that a redirect within the secure server
    // works.
    EXPECT_EQ(fetch({secureAddress + "/across"}).body.size(), 5000u);
    const HttpResponse down = fetch({secureAddress + "/down"});
    EXPECT_TRUE(down.status == 0 && down.body.empty() && !down.error.empty());
    EXPECT_EQ(fetch({address + "/moved"}).body.size(), 5000u) << "plain http is still redirected";
}

TEST_F(CurlHttpTest, AnAddressFromOtherPlayersReachesNoHostOfThisMachineOrNetwork) {
    // The port with its colon, to be put after other spellings of the same host.
    const std::string port = address.substr(address.rfind(':'));
    // The last spelling is the loopback address as a single number, 127 * 2^24 + 1. A check of the
    // text alone would miss some of these, so the address actually connected to has to count.
    for (const std::string& url :
         {address + "/long", "http://localhost" + port + "/long", "http://0.0.0.0" + port + "/long",
          "http://[::ffff:127.0.0.1]" + port + "/long", "http://2130706433" + port + "/long"}) {
        // Each of these reaches the test's server when it is let through.
        EXPECT_EQ(fetch({.url = url}).body.size(), 5000u) << url;
        const HttpResponse answer = fetch({.url = url, .connectTimeoutSeconds = 1, .publicHostsOnly = true});
        EXPECT_TRUE(answer.status == 0 && answer.body.empty()) << url;
    }
}

}  // namespace
}  // namespace solvary
