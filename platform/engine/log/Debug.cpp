/*
 * Routes messages to the running engine's log, or to standard error when there is none. Each
 * public call picks a severity and hands its text to one shared helper.
 */
#include "platform/engine/log/Debug.h"

#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/lang/DescribeException.h"

namespace engine {

namespace {
void Write(LogType type, std::string_view text) {
    if (Engine* e = Engine::TryCurrent()) {
        e->Logger().Write(type, text);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogType::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(const std::exception& e) { Write(LogType::Error, e.what()); }

void Debug::LogException(const std::exception_ptr& error, std::string_view running) noexcept {
    // Building the text allocates and sinks run arbitrary code; an exception escaping this
    // noexcept function would end the program.
    try {
        const std::string description = lang::DescribeException(error);
        Write(LogType::Error, running.empty() ? description : std::string(running) + ": " + description);
    } catch (...) {
        // Logging itself failed (out of memory, a sink that throws): nothing left to tell.
    }
}

}  // namespace engine
