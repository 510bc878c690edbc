#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/server/apis/items/BuyRequest.h"
#include "game/server/apis/masters/DownloadRequest.h"
#include "game/server/exceptions/PostFailureException.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/MasterResponse.h"
#include "game/server/response/UserItemResponse.h"
#include "game/server/response/UserResponse.h"
#include "tests/game/server/support/StandinCalls.h"
#include "tests/game/server/transport/TransportFixture.h"
#include "tools/standin/Server.h"

namespace qx::testing {
namespace {

using ::VxModule::Network::Exceptions::PostFailureException;
using Net::Response::MasterResponse;
using Net::Response::UserResponse;
using Selvora::Scripts::Utility::NuvelaExtensions;
namespace standin = qx::standin;

// The real HTTP layer over TLS against a stand-in server of this test, trusting only its test CA.
class StandinTransportTest : public StandinCallsTest {
protected:
    using StandinCallsTest::StartServer;
    // Overload for tests that set the time limit or a wrong password; the using line above keeps
    // the inherited overload, which this declaration would otherwise hide.
    void StartServer(standin::Options options, std::chrono::milliseconds timeout, bool wrongPassword = false) {
        StandinCallsTest::StartServer(std::move(options), Connection{timeout, wrongPassword});
    }

    // A failed master download: five attempts, the error dialog, and the failure of the last one.
    void ExpectTransportFailure(std::optional<http::FailureKind> kind, std::int32_t status) {
        Received<MasterResponse> got;
        auto subscription = got.Subscribe(Provided().Master().DownloadAsObservable({}));
        Until([&] { return got.Ended(); });
        // Rethrowing a null pointer is undefined, so the helper stops here. The ASSERT leaves only
        // this function, and the calling test goes on with its own checks.
        ASSERT_NE(got.error, nullptr);
        try {
            std::rethrow_exception(got.error);
        } catch (const PostFailureException& e) {
            // Either a kind or a status tells the failure: refused TLS comes with status 0, while
            // an HTTP 401 has no kind.
            EXPECT_EQ(e.Failure(), kind);
            EXPECT_EQ(e.Status(), status);
        }
        EXPECT_EQ(Screens(Confirm), 1);
        EXPECT_EQ(Screens(Loading), 0);
        EXPECT_TRUE(LogContains("Api: api/masters/download, attempts 5, failed"));
    }

};

class CertificateTest : public StandinTransportTest,
                        public ::testing::WithParamInterface<standin::CertificateMode> {};

TEST_P(CertificateTest, ACertificateOfAnotherCaOrAnotherHostIsRefused) {
    standin::Options options;
    options.certificate = GetParam();
    StartServer(options);
    ExpectTransportFailure(http::FailureKind::TlsRefused, 0);
    EXPECT_TRUE(LogAt("api/masters/download").empty()) << "no request got through";
    // libcurl's own reason follows the kind, so a person can see why.
    EXPECT_TRUE(LogContains("failed: TLS refused: SSL"));
}

INSTANTIATE_TEST_SUITE_P(Modes, CertificateTest,
                         ::testing::Values(standin::CertificateMode::OtherCa, standin::CertificateMode::OtherHost),
                         [](const auto& info) {
                             // The names must differ, as GoogleTest rejects duplicates: any
                             // further mode would also be called OtherHost here.
                             return std::string(info.param == standin::CertificateMode::OtherCa ? "OtherCa" : "OtherHost");
                         });

TEST_F(StandinTransportTest, WrongCredentialsGetHttp401OnEveryAttempt) {
    // The 30 seconds are spelled out to reach the third argument, which makes the password wrong.
    StartServer({}, std::chrono::seconds(30), true);
    ExpectTransportFailure(std::nullopt, 401);
    const auto log = LogAt("api/masters/download");
    // Unlike a refused certificate, wrong credentials do reach the server, so its record holds all
    // five attempts.
    ASSERT_EQ(log.size(), 5u);
    for (const auto& entry : log) EXPECT_FALSE(entry.authorized);
}

TEST_F(StandinTransportTest, ADelayPastTheTotalLimitFailsThatAttemptAndTheRepeatSucceeds) {
    // The limit of 1500 ms is shorter than the 4000 ms delay below, so the first attempt times out
    // before its answer comes.
    StartServer({}, std::chrono::milliseconds(1500));
    standin::Fault delay;
    delay.kind = standin::Fault::Kind::Delay;
    delay.delay = std::chrono::milliseconds(4000);
    // One fault in the list spoils one request; the second attempt is answered normally.
    Server().Script("api/masters/download", {delay});
    Received<MasterResponse> got;
    auto subscription = got.Subscribe(Provided().Master().DownloadAsObservable({}));
    Until([&] { return got.Ended(); });
    ASSERT_EQ(got.values.size(), 1u);
    EXPECT_TRUE(got.values[0].IsSuccess());
    EXPECT_TRUE(LogContains("Api: api/masters/download, attempts 2, HTTP 200, status Success, code 200"));
}

TEST_F(StandinTransportTest, TheMasterDownloadIsRepeatedAfterADroppedConnectionWithItsExactForm) {
    StartServer({});
    standin::Fault drop;
    drop.kind = standin::Fault::Kind::CloseBeforeAnswer;
    Server().Script("api/masters/download", {drop});
    Net::Apis::Masters::DownloadRequest request;
    request.Version = "1.2.3";
    Received<MasterResponse> got;
    auto subscription = got.Subscribe(Provided().Master().DownloadAsObservable(request));
    Until([&] { return got.Ended(); });
    ASSERT_EQ(got.values.size(), 1u);
    ASSERT_NE(got.values[0].MasterData(), nullptr);
    EXPECT_FALSE(got.values[0].MasterData()->Characters()->empty());
    const auto log = LogAt("api/masters/download");
    ASSERT_EQ(log.size(), 2u);
    for (const auto& entry : log) {
        EXPECT_TRUE(entry.authorized);
        // The test sets only the version; model with the value All is added by the request.
        EXPECT_EQ(entry.form, (standin::FormFields{{"version", "1.2.3"}, {"model", "All"}}));
    }
    EXPECT_EQ(Screens(Confirm), 0);
}

// An item purchase (in dia) that the server acts on and then drops before answering; the transport
// repeats it with the same form and token.
struct DropCase {
    const char* name;
    standin::TokenMode tokens;
    // With strict tokens, decides whether the repeat is refused or succeeds without a second
    // purchase.
    bool replay;
    bool succeeds;       // the repeat is answered with a success
    bool actedTwice;     // the hazard a server must not allow
};

class ActThenDropTest : public StandinTransportTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ActThenDropTest, ARepeatOfASpentTokenIsRefusedReplayedOrActedTwice) {
    const DropCase& c = GetParam();
    standin::Options options;
    options.tokens = c.tokens;
    options.replay = c.replay;
    StartServer(options);
    standin::Fault drop;
    // The purchase takes effect but its answer is lost, so the client can't tell this from a
    // request that never arrived and sends it again.
    drop.kind = standin::Fault::Kind::ActThenDrop;
    Server().Script("api/items/buy", {drop});

    std::int64_t id = 0;
    std::string uid;
    Server().WithWorld([&](standin::World& world) {
        id = world.First()->Id();
        uid = world.First()->Profile().at("Uid").as_string().c_str();
    });
    Net::Apis::ApiRequestBase base;
    base.Ids.emplace(std::to_string(id), uid);
    base.OneTimeToken.emplace();
    base.OneTimeToken->Token = Server().IssueTokenFor(id);
    const std::string spent = base.OneTimeToken->Token;

    std::optional<std::string> newToken;
    bool ended = false;
    // The handler stores the new token from an answer it is given; the wait ends through the
    // second Subscribe callback, which has to run after a refusal as well.
    auto subscription =
        NuvelaExtensions::DoAipResponse<Net::Response::UserItemResponse>(
            Provided().Item().BuyAsObservable(Net::Apis::Items::BuyRequest(base, 4, 1, Net::Apis::Items::BuyRequest::BuyTypeEnum::Dia)),
            [&](const Net::Response::UserItemResponse& answer) {
                if (answer.UserData()) newToken = answer.UserData()->OneTimeToken();
            })
            .Subscribe([](const Net::Response::UserItemResponse&) {}, [&] { ended = true; });
    Until([&] { return ended; });

    const auto log = LogAt("api/items/buy");
    ASSERT_EQ(log.size(), 2u) << "the dropped attempt and its repeat";
    EXPECT_EQ(log[0].form, log[1].form) << "the repeat re-sends the same form and token";
    // Strict and Replay add up to 1 + 0, LenientWithoutReplay to 1 + 1.
    int acted = 0;
    for (const auto& entry : log) acted += entry.acted ? 1 : 0;
    EXPECT_EQ(acted, c.actedTwice ? 2 : 1);
    EXPECT_EQ(log[1].actedTwice, c.actedTwice);
    EXPECT_EQ(newToken.has_value(), c.succeeds);
    if (newToken) {
        // This holds only because asking the server for the token again returns the current one
        // and does not rotate it.
        EXPECT_EQ(*newToken, Server().IssueTokenFor(id));
    }
    EXPECT_NE(Server().IssueTokenFor(id), spent) << "the server rotated the token when it acted";
    // A refused repeat shows the server's message; the client's token is stale until the next login.
    EXPECT_EQ(Screens(Confirm), c.succeeds ? 0 : 1);
}

// Strict refuses the repeat: one purchase, no new token, one dialog. Replay answers it with a
// success and still one purchase. LenientWithoutReplay also succeeds, but the purchase is made
// twice.
INSTANTIATE_TEST_SUITE_P(Modes, ActThenDropTest,
                         ::testing::Values(DropCase{"Strict", standin::TokenMode::Strict, false, false, false},
                                           DropCase{"Replay", standin::TokenMode::Strict, true, true, false},
                                           DropCase{"LenientWithoutReplay", standin::TokenMode::Lenient, false,
                                                    true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx::testing
