/*
 * Queues work and runs it in posting order on one worker thread, which the first Post starts.
 * Events and dependency continuations go through Post, so they run on that worker and not on the
 * caller's thread. The queue, its flags and the status share one mutex; the handler maps have
 * their own, in a block that subscriptions reference only weakly.
 */
#include "platform/push/Messaging.h"

#include <utility>
#include <vector>

namespace push {

struct Subscription::Handlers {
    std::mutex mutex;
    // One counter numbers both maps, so an id is in at most one of them and a subscription need
    // not know which kind it is.
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Messaging::TokenHandler> tokens;
    std::map<std::uint64_t, Messaging::MessageHandler> messages;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        owner_ = std::move(other.owner_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Subscription::Reset() {
    // When the lock yields null, the handler maps are already destroyed and there is nothing to
    // erase.
    if (auto handlers = owner_.lock(); handlers && id_ != 0) {
        std::lock_guard lock(handlers->mutex);
        handlers->tokens.erase(id_);
        handlers->messages.erase(id_);
    }
    owner_.reset();
    id_ = 0;
}

Messaging::Messaging() : handlers_(std::make_shared<Subscription::Handlers>()) {}

Messaging::~Messaging() { Stop(); }

Messaging& Messaging::Instance() {
    static Messaging messaging;
    return messaging;
}

void Messaging::Reset() {
    auto& messaging = Instance();
    messaging.Stop();
    {
        std::lock_guard lock(messaging.handlers_->mutex);
        messaging.handlers_->tokens.clear();
        messaging.handlers_->messages.clear();
    }
    std::lock_guard lock(messaging.mutex_);
    messaging.queue_.clear();
    messaging.stopping_ = false;
    messaging.status_ = DependencyStatus::Available;
}

void Messaging::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker empties the queue before it leaves, so the join also waits for work already
    // posted. The mutex must be free here, because Run needs it to finish.
    if (worker_.joinable()) worker_.join();
}

void Messaging::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        // A joined thread is no longer joinable, so the first Post after Reset starts a new
        // worker.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

void Messaging::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping with nothing left
        auto work = std::move(queue_.front());
        queue_.pop_front();
        // Marks the item that has left the queue but still runs: with one item posted, the queue
        // is empty during work(), and only this flag keeps WaitIdle blocked. The lock is dropped
        // meanwhile so the work can call Post.
        busy_ = true;
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

void Messaging::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void Messaging::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    DependencyStatus status;
    {
        std::lock_guard lock(mutex_);
        // The status is fixed at the call; a later SetDependencyStatus does not change what this
        // continuation receives.
        status = status_;
    }
    Post([continuation = std::move(continuation), status] {
        if (continuation) continuation(status);
    });
}

void Messaging::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

Subscription Messaging::OnTokenReceived(TokenHandler handler) {
    std::lock_guard lock(handlers_->mutex);
    const auto id = handlers_->nextId++;
    handlers_->tokens.emplace(id, std::move(handler));
    return Subscription(handlers_, id);
}

Subscription Messaging::OnMessageReceived(MessageHandler handler) {
    std::lock_guard lock(handlers_->mutex);
    const auto id = handlers_->nextId++;
    handlers_->messages.emplace(id, std::move(handler));
    return Subscription(handlers_, id);
}

void Messaging::RaiseToken(std::string token) {
    Post([handlers = handlers_, token = std::move(token)] {
        // Handlers are called from copies with the mutex released, so one may subscribe or end a
        // subscription. A handler removed after the copy still gets this event.
        std::vector<TokenHandler> copies;
        {
            std::lock_guard lock(handlers->mutex);
            for (const auto& [id, handler] : handlers->tokens) copies.push_back(handler);
        }
        for (const auto& handler : copies) handler(TokenReceivedEventArgs{token});
    });
}

void Messaging::RaiseMessage(std::string from) {
    Post([handlers = handlers_, from = std::move(from)] {
        std::vector<MessageHandler> copies;
        {
            std::lock_guard lock(handlers->mutex);
            for (const auto& [id, handler] : handlers->messages) copies.push_back(handler);
        }
        for (const auto& handler : copies) handler(MessageReceivedEventArgs{RemoteMessage{from}});
    });
}

}  // namespace push
