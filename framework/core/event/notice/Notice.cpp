/*
 * Keeps shared messages in first-in, first-out order and announces each change through a subject.
 * Enqueue and Dequeue both publish to a hook bus and announce from its callback, but Enqueue
 * changes the deque inside that callback while Dequeue does so before publishing.
 */
#include "framework/core/event/notice/Notice.h"

#include <algorithm>
#include <utility>

#include "framework/core/hook/NoticeHooker.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/operators/Select.h"

namespace Dravo::Event::Notice {

namespace {

void RequireQueue(const std::deque<Notice::Message>& queue) {
    if (queue.empty()) throw lang::InvalidOperationException("Queue empty.");
}

}  // namespace

void Notice::Enqueue(Message message) {
    Hook::NoticeHooker::EnqueueRewriteHook()
        .PublishAsyncAsObservable(message)
        .Subscribe([this, message](rx::Unit) {
            // Queued before it is announced, so an EnqueueEvent subscriber that calls Peek or
            // Contains can already find it.
            notifiedQueue_.push_back(message);
            _enqueueProperty.Observer().OnNext(message);
        })
        .AddTo(this);
}

void Notice::Dequeue() {
    RequireQueue(notifiedQueue_);
    // The pointer is taken before pop_front destroys its slot, and the callback's copy keeps the
    // message alive until the announcement.
    Message message = std::move(notifiedQueue_.front());
    notifiedQueue_.pop_front();
    Hook::NoticeHooker::DequeueRewriteHook()
        .PublishAsyncAsObservable(message)
        .Subscribe([this, message](rx::Unit) { _dequeueProperty.Observer().OnNext(message); })
        .AddTo(this);
}

const Notice::Message& Notice::Peek() const {
    RequireQueue(notifiedQueue_);
    // The reference is to the deque's own element and ends when that element is removed.
    return notifiedQueue_.front();
}

bool Notice::Contains(const Message& message) const {
    return std::find(notifiedQueue_.begin(), notifiedQueue_.end(), message) != notifiedQueue_.end();
}

rx::Observable<rx::Unit> Notice::EnqueueEvent() const {
    return _enqueueProperty.ToHotAsObservable().Select([](const Message&) { return rx::Unit{}; });
}

rx::Observable<Notice::Message> Notice::DequeueEvent() const { return _dequeueProperty.ToHotAsObservable(); }

Notice::Notice() = default;
Notice::~Notice() = default;

}  // namespace Dravo::Event::Notice
