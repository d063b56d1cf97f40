/*
 * Runs httpGet against a server on the loopback address and checks what its callback receives.
 * Answers are handed over while the director steps, so fetch keeps stepping it until one arrives
 * and turns the asynchronous call into a blocking one. Tests that call httpGet directly do so
 * where the callback must never run.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

#include "engine/scene/director.h"
#include "support/loopback.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Returns only once an answer or failure is delivered, so a request that gets cancelled would keep
// it looping. The callback refers to locals, which is sound because the loop does not end before
// the callback has run. It also checks that the answer comes on the thread that steps the
// director.
HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
    std::optional<HttpResponse> answer;
    const auto frameThread = std::this_thread::get_id();
    const auto keep = [&](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), frameThread);
        answer = response;
    };
    httpGet(url, keep, limits);
    while (!answer) {
        std::this_thread::sleep_for(1ms);
        director().step();
    }
    return *answer;
}

class HttpThreads : public testing::Test {
protected:
    // Keeps a proxy set in the environment from taking the loopback requests.
    static void SetUpTestSuite() { setenv("no_proxy", "*", 1); }
    // Runs before the members are destroyed, so requests still hanging are dropped while the
    // server exists.
    void TearDown() override { cancelHttpRequests(); }

    httplib::Server server;
    Loopback site{server};
};

TEST_F(HttpThreads, DeliversTheStatusAndBodyAndFollowsRedirects) {
    for (const char* path : {"/ok", "/go?to=/ok"}) {
        const HttpResponse response = fetch(site.url(path));
        EXPECT_TRUE(response.succeeded()) << response.error;
        EXPECT_EQ(response.body, Loopback::kBody);
    }
    const HttpResponse absent = fetch(site.url("/absent"));
    // A 404 is a complete answer and keeps its status; the failures in the next test have status
    // 0.
    EXPECT_EQ(absent.status, 404);
    EXPECT_FALSE(absent.succeeded());
}

TEST_F(HttpThreads, AnythingButAWholeWebAnswerIsAFailureWithNoBody) {
    const TempFolder folder;
    const std::string file = "file://" + folder.write("secret", "secret");
    // A redirect is held to the same protocols as the first address, hence the file and ftp
    // targets behind /go. The /cut and /endless cases may have received bytes before failing, yet
    // the body must be empty.
    const struct {
        std::string url;
        const char* reason;
        HttpLimits limits;
    } cases[] = {
        {"", "URL"},
        {file, "Unsupported protocol"},
        {site.url("/go?to=" + file), "Unsupported protocol"},
        {site.url("/go?to=ftp://127.0.0.1/"), "Unsupported protocol"},
        {site.url("/loop"), "redirects"},
        {site.url("/cut"), "partial"},
        {site.url("/endless"), "too large", {.maxBytes = 1000}},
        {site.url("/hang"), "Timeout", {.totalSeconds = 0.1f}},
    };
    for (const auto& [url, reason, limits] : cases) {
        const HttpResponse response = fetch(url, limits);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error.find(reason), std::string::npos) << url << ": " << response.error;
    }
}

TEST_F(HttpThreads, AStuckRequestHoldsUpNoOtherAndACancelledOneIsNeverAnswered) {
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE(); };
    httpGet(site.url("/hang"), unwanted);
    EXPECT_TRUE(fetch(site.url("/ok")).succeeded());

    // An empty address fails without any network. Cancelling before the next director step must
    // drop even that failure; the fetch below steps the director, which gives a wrongly kept one
    // its chance to arrive.
    httpGet("", unwanted);
    cancelHttpRequests();
    EXPECT_TRUE(fetch(site.url("/ok")).succeeded());
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
    const TempFolder folder;
    const std::string key = folder.path() + "key";
    const std::string certificate = folder.path() + "certificate";
    // Makes a self-signed certificate, which no authority in the system's list has signed. The
    // openssl tool must be on the path; -nodes leaves the key without a passphrase, so the server
    // can load it unattended.
    const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '" +
                                key + "' -out '" + certificate + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    setenv("no_proxy", "*", 1);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    const Loopback site(server);

    const HttpResponse response = fetch(site.url("/ok", "https"));
    EXPECT_NE(response.error.find("peer certificate"), std::string::npos) << response.error;
}

TEST(Http, ExitDoesNotWaitForAnAnswer) {
    // Runs the child by starting the test program afresh instead of only forking, since other
    // threads may exist by now.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto askAndExit = [] {
        setenv("no_proxy", "*", 1);
        // If exit did wait, SIGALRM would end the child after 30 seconds, well before the
        // request's 1000, and the expected exit code 0 would not be seen.
        alarm(30);
        // Bound and listening, but nothing ever accepts.
        httplib::Server deaf;
        const std::string url = "http://127.0.0.1:" + std::to_string(deaf.bind_to_any_port("127.0.0.1"));
        httpGet(url, [](const HttpResponse&) { std::abort(); }, {.totalSeconds = 1000});
        fetch("");  // Once this is answered, the worker has taken up the first request too.
        std::exit(0);
    };
    EXPECT_EXIT(askAndExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
