/*
 * Checks the encoding of form fields, the scripted client that plays prepared replies on given
 * frames, which statuses count as success, and how the libcurl client fails when nothing listens.
 * The scripted client pairs queued replies with posts in the order they are started and delivers
 * them as frames run, so its tests can count frames exactly. The libcurl tests depend on real time
 * and run frames until the results are in or a limit passes.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/CurlHttpClient.h"
#include "platform/http/ScriptedHttpClient.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using http::FailureKind;
using http::PostResult;
using http::ScriptedReply;

TEST(UrlEncodeTest, FieldsInOrderPercentEncodedAsUtf8) {
    EXPECT_EQ(http::UrlEncode({}), "");
    // The fields keep the order given; sorting would put a first.
    EXPECT_EQ(http::UrlEncode({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
    // Each of the two katakana is three bytes in UTF-8 and so becomes three escapes. A space turns
    // into %20, not a plus, and a real plus into %2B; an empty value keeps its name and equals
    // sign.
    EXPECT_EQ(http::UrlEncode({{"name", "ミカ & co=1+2"}, {"empty", ""}}),
              "name=%E3%83%9F%E3%82%AB%20%26%20co%3D1%2B2&empty=");
    // Hyphen, underscore, dot and tilde stay as they are, while a slash is escaped.
    EXPECT_EQ(http::UrlEncode({{"t", "a-b_c.d~e/f"}}), "t=a-b_c.d~e%2Ff");
}

class ScriptedClientTest : public EngineTest {};

TEST_F(ScriptedClientTest, RepliesLandInTheUpdatePhaseOfTheirFrameAndTheLimitEndsAHang) {
    http::ClientSettings settings;
    settings.Timeout = std::chrono::seconds(1);
    http::ScriptedHttpClient client(settings);
    // The last argument is the number of frames until the reply is due: 3, 1 and 120.
    client.Enqueue({ScriptedReply::Answer("a", 200, 3), ScriptedReply::Fail(FailureKind::ConnectionLost, true, 1),
                    ScriptedReply::Answer("late", 200, 120)});
    std::vector<std::pair<std::int64_t, PostResult>> results;
    // Stores the frame number with each result, so the checks can tell when it was delivered and
    // not just that it was.
    auto record = [&](PostResult result) { results.emplace_back(GetEngine().clock().FrameCount, std::move(result)); };
    auto a = client.Start({"https://h/a", {}, {}}, record);
    auto b = client.Start({"https://h/b", {}, {}}, record);
    auto c = client.Start({"https://h/c", {}, {}}, record);  // due after the 1 s limit
    EXPECT_TRUE(results.empty()) << "never inside Start";
    EXPECT_EQ(client.InFlight(), 3u);
    RunFrames(3);
    // After three frames the second post has ended on frame 1 and the first on frame 3: results
    // come by due frame, not by order of start.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].first, 1);
    EXPECT_EQ(results[0].second.Failure, FailureKind::ConnectionLost);
    EXPECT_EQ(results[1].first, 3);
    EXPECT_EQ(results[1].second.Body, "a");
    // With the 3 frames before, this makes 60, which is the 1 s limit at 60 frames a second; the
    // reply due at 120 never gets its turn.
    RunFrames(57);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].first, 60);
    EXPECT_EQ(results[2].second.Failure, FailureKind::TimedOut);
    EXPECT_EQ(client.InFlight(), 0u);
    ASSERT_EQ(client.Posts().size(), 3u);
    EXPECT_EQ(client.Posts()[2].Request.Url, "https://h/c");
}

TEST_F(ScriptedClientTest, AnAbandonedPostNeverFinishes) {
    http::ScriptedHttpClient client;
    client.Enqueue(ScriptedReply::Answer("a", 200, 2));
    bool finished = false;
    auto post = client.Start({"https://h/a", {}, {}}, [&](PostResult) { finished = true; });
    // The reply is due on frame 2, so the five frames below run well past the moment it would have
    // been delivered.
    post.Dispose();
    RunFrames(5);
    EXPECT_FALSE(finished);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(PostResultTest, OnlyA2xxStatusSucceeds) {
    // The list includes both edges of the range: 199 and 300 fail, 200 and 299 succeed.
    for (const auto& [status, succeeded] :
         std::vector<std::pair<int, bool>>{{199, false}, {200, true}, {204, true}, {299, true}, {300, false},
                                           {302, false}, {304, false}, {400, false}, {401, false}, {500, false}}) {
        PostResult result;
        result.Status = status;
        EXPECT_EQ(result.Succeeded(), succeeded) << status;
    }
    PostResult failed;
    failed.Failure = FailureKind::NoConnection;
    EXPECT_FALSE(failed.Succeeded());
}

class CurlClientTest : public EngineTest {
protected:
    // Runs frames until the condition holds or 10 s of real time pass. It returns quietly in
    // either case, so the caller must check the condition again.
    template <class Done>
    void Until(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// A port that was free a moment ago: nothing listens there.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system choose a free one; getsockname then reads
    // back which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is held in network byte order and has to be turned round before it is put in a URL.
    return ntohs(address.sin_port);
}

TEST_F(CurlClientTest, NoListenerIsNoConnectionAndPlainHttpIsNeverSpoken) {
    http::CurlHttpClient client;
    const std::string port = std::to_string(ClosedPort());
    std::vector<PostResult> results;
    auto a = client.Start({"https://127.0.0.1:" + port + "/api", {{"a", "1"}}, {}},
                          [&](PostResult r) { results.push_back(std::move(r)); });
    auto b = client.Start({"http://127.0.0.1:" + port + "/api", {{"a", "1"}}, {}},
                          [&](PostResult r) { results.push_back(std::move(r)); });
    EXPECT_EQ(client.InFlight(), 2u);
    Until([&] { return results.size() == 2; });
    ASSERT_EQ(results.size(), 2u);
    // The posts may end in either order, so both are held to the same outcome: no connection, and
    // nothing of the request sent.
    for (const auto& result : results) {
        EXPECT_EQ(result.Failure, FailureKind::NoConnection);
        EXPECT_FALSE(result.RequestSent);
    }
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(rx::FrameScheduler::Current()->PendingCount(), 0u) << "an idle client drives nothing";
}

}  // namespace
}  // namespace qx::testing
