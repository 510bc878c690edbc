#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "framework/core/container/DiExtends.h"
#include "game/server/push/PushMessaging.h"
#include "platform/push/Messaging.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using Common::Push::PushMessaging;

// The manager on a fresh engine, the push service reset. Its check starts on the manager's
// first frame and its events arrive on the service's own thread.
class PushMessagingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        push::Messaging::Reset();
    }
    void TearDown() override {
        push::Messaging::Reset();
        EngineTest::TearDown();
    }
    PushMessaging& Manager() { return Dravo::Di::DiExtends::GetManager<PushMessaging>(*this); }
    // The first frame starts the check; waiting for the service lets its continuation subscribe.
    void Started() {
        Manager();
        RunFrames(1);
        push::Messaging::Instance().WaitIdle();
    }
    // The service's thread has run what was raised; the next frame drains it.
    void Delivered() {
        push::Messaging::Instance().WaitIdle();
        RunFrames(1);
    }
};

TEST_F(PushMessagingTest, NoTokenIsHeldBeforeTheFirstOneAndEachLaterOneReplacesIt) {
    Started();
    EXPECT_EQ(Manager().MessagingToken(), std::nullopt) << "a login now sends no token";
    push::Messaging::Instance().RaiseToken("device-token-1");
    push::Messaging::Instance().WaitIdle();
    EXPECT_EQ(Manager().MessagingToken(), std::nullopt) << "handed over by the frame loop, not by the service's thread";
    RunFrames(1);
    EXPECT_EQ(Manager().MessagingToken(), std::optional<std::string>("device-token-1"));
    push::Messaging::Instance().RaiseToken("device-token-2");
    Delivered();
    EXPECT_EQ(Manager().MessagingToken(), std::optional<std::string>("device-token-2"));
    EXPECT_TRUE(LogContains("Received Registration Token"));
    EXPECT_FALSE(LogContains("device-token")) << "the token is never logged";
}

TEST_F(PushMessagingTest, MessagesAreLoggedWithTheirSender) {
    Started();
    push::Messaging::Instance().RaiseMessage("sender-7");
    Delivered();
    EXPECT_TRUE(LogContains("Received a new message from: sender-7"));
}

TEST_F(PushMessagingTest, AnUnavailableServiceOnlyLogsAndNoTokenArrives) {
    push::Messaging::Instance().SetDependencyStatus(push::DependencyStatus::UnavailableMissing);
    Started();
    push::Messaging::Instance().RaiseToken("device-token-1");
    Delivered();
    EXPECT_EQ(Manager().MessagingToken(), std::nullopt);
    EXPECT_FALSE(LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(LogContains("UnavailableMissing"));
}

// Built also under ThreadSanitizer: tokens raised on the service's thread, fed by a thread of
// the test, while the main thread runs frames and reads the token.
TEST_F(PushMessagingTest, TokensRaisedOffTheMainThreadReachItWithoutARace) {
    Started();
    constexpr int kTokens = 300;
    std::atomic<bool> done{false};
    std::thread raiser([&] {
        for (int i = 1; i <= kTokens; ++i) push::Messaging::Instance().RaiseToken("token-" + std::to_string(i));
        done = true;
    });
    int seen = 0;
    std::optional<std::string> last;
    while (!done) {
        RunFrames(1);
        const auto& token = Manager().MessagingToken();
        if (token && token != last) {
            ++seen;
            last = token;
            EXPECT_TRUE(token->starts_with("token-")) << "a complete token";
        }
    }
    raiser.join();
    Delivered();
    EXPECT_EQ(Manager().MessagingToken(), std::optional<std::string>("token-" + std::to_string(kTokens)));
}

}  // namespace
}  // namespace qx::testing
