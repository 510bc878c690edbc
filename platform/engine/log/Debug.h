#pragma once

#include <exception>
#include <string_view>

namespace engine {

// The game's logging calls, into the log of the running engine (standard error when none runs).
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // An exception as an error entry: its message text only.
    static void LogException(const std::exception& e);
    // Whatever was caught (`catch (...)`, std::current_exception()) as an error entry, described by
    // lang::DescribeException: "<running>: <description>", or the description alone when
    // `running` is empty. The form every edge that goes on after a failure logs with.
    static void LogException(const std::exception_ptr& error, std::string_view running = {}) noexcept;
};

}  // namespace engine
