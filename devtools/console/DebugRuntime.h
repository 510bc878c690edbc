#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace Dravo::Utilities::Debugging {

// A logger that appends the caller's place to a message. Nothing in the game calls it.
//
// `stackNumber`: C++ has no portable way to read frames further up the stack, so the place is
// always that of the call itself (the source location the compiler fills in at the call site).
// The number is kept for callers written against the frame-counting form and is otherwise not
// read; a caller that wants an outer place passes that place's own std::source_location.
class DebugRuntime {
public:
    enum class DebugType { Log = 0, Error = 1, Warning = 2 };

    DebugRuntime() = delete;

    // Empty in this build: they do nothing.
    static void Log(std::string_view msg, int stackNumber = 1) { (void)msg, (void)stackNumber; }
    static void LogError(std::string_view msg, int stackNumber = 1) { (void)msg, (void)stackNumber; }
    static void LogWarning(std::string_view msg, int stackNumber = 1) { (void)msg, (void)stackNumber; }

    // Writes, each on its own line: msg; "Caller : <type>/<member>"; an empty line; "Path : <folder>"
    // (when the place has a file name); an empty line; "FileName : <file>"; an empty line;
    // "FileLine : <line>". To the warning, error or developer log by `type`; any other value of
    // `type` throws lang::ArgumentOutOfRangeException naming "type".
    static void Print(std::string_view msg, DebugType type, int stackNumber = 1,
                      std::source_location where = std::source_location::current());
    // The text Print writes for `where`, without writing it.
    static std::string Describe(std::string_view msg, const std::source_location& where);

    // The run-time names of an instance constructor (".ctor", or the type's own name), a static
    // constructor (".cctor") and a finaliser ("Finalize", or "~" and the type's name) read
    // "Constructor", "StaticConstructor" and "Destructor"; any other name is returned unchanged.
    static std::string CallerMember(std::string_view callerMemberLine, std::string_view typeName = {});
};

}  // namespace Dravo::Utilities::Debugging
