/*
 * Tests that callbacks arrive on a worker thread and not on the caller's. The first test
 * subscribes from inside the dependency continuation, raises events from the main thread and waits
 * for the worker before reading the results. Collected values are shared between the threads under
 * one mutex, and flags go through atomics.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/push/Messaging.h"

namespace push {
namespace {

class MessagingTest : public ::testing::Test {
protected:
    // Instance() is reached by every test, so it is reset on both sides: no status, subscription
    // or queued work carries over, even from tests elsewhere in the same program.
    void SetUp() override { Messaging::Reset(); }
    void TearDown() override { Messaging::Reset(); }
};

TEST_F(MessagingTest, TheContinuationAndTheEventsRunOnTheWorkerThread) {
    auto& messaging = Messaging::Instance();
    const auto main = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    std::atomic<bool> offMainThread{true};
    Subscription tokenSubscription;
    Subscription messageSubscription;
    std::optional<DependencyStatus> status;
    messaging.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        if (std::this_thread::get_id() == main) offMainThread = false;
        std::lock_guard lock(mutex);
        status = s;
        // The mutex is held while subscribing, and the handlers lock it too. It is not recursive,
        // so a handler called on the spot from here would deadlock.
        tokenSubscription = messaging.OnTokenReceived([&](const TokenReceivedEventArgs& e) {
            if (std::this_thread::get_id() == main) offMainThread = false;
            std::lock_guard inner(mutex);
            tokens.push_back(e.Token);
        });
        messageSubscription = messaging.OnMessageReceived([&](const MessageReceivedEventArgs& e) {
            std::lock_guard inner(mutex);
            senders.push_back(e.Message.From);
        });
    });
    // The subscriptions are made inside the continuation, so it has to finish before anything is
    // raised; otherwise "first" could go out with nobody listening.
    messaging.WaitIdle();
    messaging.RaiseToken("first");
    messaging.RaiseToken("second");
    messaging.RaiseMessage("sender-1");
    // Raising only hands the work over, so the vectors are complete only after this wait. It is
    // called without the mutex, which the handlers need to finish.
    messaging.WaitIdle();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(status, DependencyStatus::Available);
        EXPECT_EQ(tokens, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(senders, std::vector<std::string>{"sender-1"});
    }
    EXPECT_TRUE(offMainThread);

    tokenSubscription.Reset();
    messaging.RaiseToken("third");
    messaging.WaitIdle();
    std::lock_guard lock(mutex);
    EXPECT_EQ(tokens.size(), 2u) << "an ended subscription hears nothing";
}

TEST_F(MessagingTest, AnUnavailableServiceReportsItsStatus) {
    auto& messaging = Messaging::Instance();
    messaging.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    // -1 is the value that stays if the continuation never runs, which keeps that apart from a
    // wrong status.
    std::atomic<int> seen{-1};
    messaging.CheckAndFixDependenciesAsync([&](DependencyStatus s) { seen = static_cast<int>(s); });
    messaging.WaitIdle();
    EXPECT_EQ(seen.load(), static_cast<int>(DependencyStatus::UnavailableMissing));
}

}  // namespace
}  // namespace push
