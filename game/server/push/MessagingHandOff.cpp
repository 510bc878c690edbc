/*
 * Carries tokens, log lines and subscriptions between threads under one short-held lock.
 */
#include "game/server/push/MessagingHandOff.h"

namespace Common::Push {

void MessagingHandOff::PutToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void MessagingHandOff::PutLine(bool error, std::string text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({error, std::move(text)});
}

void MessagingHandOff::Keep(push::Subscription tokens, push::Subscription messages) {
    std::unique_lock lock(mutex_);
    // Registration can finish after Close; the subscriptions then end here, since no later call
    // would end them. The lock is released first because a running handler may need it.
    if (closed_) {
        lock.unlock();
        tokens.Reset();
        messages.Reset();
        return;
    }
    subscriptions_.push_back(std::move(tokens));
    subscriptions_.push_back(std::move(messages));
}

MessagingHandOff::Drained MessagingHandOff::Drain() {
    std::lock_guard lock(mutex_);
    // Exchanging with nullopt empties the slot; a moved-from optional would still count as holding
    // a token.
    Drained drained{std::exchange(token_, std::nullopt), std::exchange(lines_, {})};
    return drained;
}

void MessagingHandOff::Close() {
    std::vector<push::Subscription> ended;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        // Moved to a local that outlives the inner block, so the handles are destroyed after the
        // unlock.
        ended = std::move(subscriptions_);
    }
    // Reset outside the lock: a handler running now may be waiting for it.
}

}  // namespace Common::Push
