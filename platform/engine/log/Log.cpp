/*
 * Builds one entry per message and emits it synchronously to the connected sinks, falling back to
 * standard error when there are none.
 */
#include "platform/engine/log/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Info:
            break;
    }
    return "";
}
}  // namespace

void Log::Write(LogType type, std::string_view text) {
    const LogEntry entry{type, std::string(text)};
    if (sinks_.listenerCount() == 0) {
        // The severity prefix is added only here; sinks get the type as a separate field.
        std::fprintf(stderr, "%s%s\n", Prefix(type), entry.Text.c_str());
        return;
    }
    sinks_.Emit(entry);
}

Connection Log::AddSink(std::function<void(const LogEntry&)> sink) { return sinks_.Connect(std::move(sink)); }

}  // namespace engine
