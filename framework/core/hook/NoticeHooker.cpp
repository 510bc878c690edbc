/*
 * Keeps two separate buses for the same message type, so a receiver chooses the moment it acts on
 * by the bus it subscribes to.
 */
#include "framework/core/hook/NoticeHooker.h"

namespace Dravo::Hook {

Event::AsyncEventBus<std::shared_ptr<Event::Notice::NoticeMessage>>& NoticeHooker::EnqueueRewriteHook() {
    static Event::AsyncEventBus<std::shared_ptr<Event::Notice::NoticeMessage>> bus;
    return bus;
}

Event::AsyncEventBus<std::shared_ptr<Event::Notice::NoticeMessage>>& NoticeHooker::DequeueRewriteHook() {
    static Event::AsyncEventBus<std::shared_ptr<Event::Notice::NoticeMessage>> bus;
    return bus;
}

}  // namespace Dravo::Hook
