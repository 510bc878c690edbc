#pragma once

#include <deque>
#include <memory>

#include "framework/core/container/BaseManager.h"
#include "framework/core/event/SubjectProperty.h"
#include "framework/core/event/notice/NoticeMessage.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Event::Notice {

// The queue of notices, a manager of the container. Queuing and taking out each pass through a
// hook bus of NoticeHooker whose receivers may rewrite or hold up the message: a message enters
// the queue when its enqueue hooks have all completed (at once without hooks), so messages whose
// hooks take time enter in the order their hooks finish. A hook's error is not caught here: the
// message is then not queued, or, taken out already, not announced.
class Notice : public Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Notice();
    ~Notice() override;

    using Message = std::shared_ptr<NoticeMessage>;

    void Enqueue(Message message);
    // Takes the head out at once and announces it when its dequeue hooks have completed.
    // lang::InvalidOperationException on an empty queue.
    void Dequeue();
    // lang::InvalidOperationException on an empty queue.
    const Message& Peek() const;
    void Clear() { notifiedQueue_.clear(); }
    // Whether this same message object is queued.
    bool Contains(const Message& message) const;
    bool HasQueue() const { return !notifiedQueue_.empty(); }

    // A new shared view per call: one unit per queued message.
    rx::Observable<rx::Unit> EnqueueEvent() const;
    // A new shared view per call: each message taken out, once its hooks have completed.
    rx::Observable<Message> DequeueEvent() const;

    // Oldest first.
    const std::deque<Message>& NotifiedQueue() const { return notifiedQueue_; }

private:
    std::deque<Message> notifiedQueue_;
    SubjectProperty<Message> _enqueueProperty;
    SubjectProperty<Message> _dequeueProperty;
};

}  // namespace Dravo::Event::Notice
