#pragma once

#include <memory>

#include "framework/core/event/AsyncEventBus.h"

namespace Dravo::Event::Notice {
class NoticeMessage;
}

namespace Dravo::Hook {

// Where the notice queue announces each message before queueing it and after taking it off the
// queue; receivers get the message itself and may rewrite it. Made on first use; live for the
// process.
class NoticeHooker {
public:
    NoticeHooker() = delete;

    static Event::AsyncEventBus<std::shared_ptr<Event::Notice::NoticeMessage>>& EnqueueRewriteHook();
    static Event::AsyncEventBus<std::shared_ptr<Event::Notice::NoticeMessage>>& DequeueRewriteHook();
};

}  // namespace Dravo::Hook
