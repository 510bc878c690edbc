#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The push-messaging service, headless. As the real service may, it runs the dependency check's
// continuation and raises its events on a worker thread of its own: whatever the game hands over
// from there must cross to the main thread safely. Tests raise tokens and messages, and wait for
// the worker to be idle.
namespace push {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

struct TokenReceivedEventArgs {
    std::string Token;
};

struct RemoteMessage {
    std::string From;
};

struct MessageReceivedEventArgs {
    RemoteMessage Message;
};

class Messaging;

// Ends a handler's subscription when destroyed; safe from any thread.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept : owner_(std::move(other.owner_)), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset();

private:
    friend class Messaging;
    struct Handlers;
    Subscription(std::weak_ptr<Handlers> owner, std::uint64_t id) : owner_(std::move(owner)), id_(id) {}
    std::weak_ptr<Handlers> owner_;
    std::uint64_t id_ = 0;
};

class Messaging {
public:
    using TokenHandler = std::function<void(const TokenReceivedEventArgs&)>;
    using MessageHandler = std::function<void(const MessageReceivedEventArgs&)>;

    static Messaging& Instance();
    // Waits for the worker, then forgets every handler, script and queued work.
    static void Reset();

    // Completes later, on the worker thread, with the scripted status (Available by default).
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    Subscription OnTokenReceived(TokenHandler handler);
    Subscription OnMessageReceived(MessageHandler handler);

    // Scripting, from the test's thread: the events are raised on the worker thread.
    void SetDependencyStatus(DependencyStatus status);
    void RaiseToken(std::string token);
    void RaiseMessage(std::string from);
    // Blocks until the worker has run everything queued so far.
    void WaitIdle();

    ~Messaging();

private:
    Messaging();
    void Post(std::function<void()> work);
    void Run();
    void Stop();

    std::shared_ptr<Subscription::Handlers> handlers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    DependencyStatus status_ = DependencyStatus::Available;
    std::thread worker_;
};

}  // namespace push
