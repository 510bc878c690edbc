#pragma once

#include <string>
#include <utility>

#include "platform/lang/Object.h"

namespace Dravo::Event::Notice {

// A notice: a head and a body. The queue and its hooks pass the message object itself, so a
// hook that rewrites it changes what is queued or announced.
class NoticeMessage {
public:
    NoticeMessage(std::string head, std::string body)
        : Head(std::move(head)), Body(lang::Object::Make(std::move(body))) {}

    std::string Head;
    lang::Object Body;
};

}  // namespace Dravo::Event::Notice
