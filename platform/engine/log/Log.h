#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/events/Event.h"
#include "platform/engine/log/LogEntry.h"

namespace engine {

// The engine log. Entries go to every sink connected at the time of writing; with no sink they
// are written to standard error so that nothing is lost silently. Callers never write secrets
// (tokens, uids, passwords, credentials, receipts) here.
class Log {
public:
    void Write(LogType type, std::string_view text);
    Connection AddSink(std::function<void(const LogEntry&)> sink);

private:
    Event<const LogEntry&> sinks_;
};

}  // namespace engine
