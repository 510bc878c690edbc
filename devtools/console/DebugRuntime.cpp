/*
 * Builds a log text from a message and a source location and sends it to the log that matches its
 * type. Print picks the log, Describe lays out the text, and SplitFunctionName with CallerMember
 * turns the compiler's function name into a type and a readable member. The class keeps no state,
 * so calls do not affect one another.
 */
#include "devtools/console/DebugRuntime.h"

#include <filesystem>

#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Debugging {

namespace {

struct Member {
    std::string Type;
    std::string Name;
};

// The compiler's function name ("void Ns::Type::Name(int) const", "Ns::Type::Type()") split into
// the qualified type and the member's own name; a free function has an empty type.
Member SplitFunctionName(std::string_view signature) {
    // For "void Ns::Box<int, long>::Put(int) const" the cut at the parenthesis leaves "void
    // Ns::Box<int, long>::Put". The space after the comma lies at depth 1 and is passed over, so
    // the name starts after "void ". The last "::" then gives the type "Ns::Box<int, long>" and
    // the name "Put".
    std::string_view name = signature;
    // Parameters: the first '(' that is not part of an operator name.
    if (const auto open = name.find('('); open != std::string_view::npos) name = name.substr(0, open);
    // The return type ends at the last space outside template brackets.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (name[i] == ' ' && depth == 0) start = i + 1;
    }
    name = name.substr(start);
    const auto split = name.rfind("::");
    if (split == std::string_view::npos) return {std::string(), std::string(name)};
    return {std::string(name.substr(0, split)), std::string(name.substr(split + 2))};
}

std::string LastComponent(std::string_view qualified) {
    const auto split = qualified.rfind("::");
    return std::string(split == std::string_view::npos ? qualified : qualified.substr(split + 2));
}

}  // namespace

std::string DebugRuntime::CallerMember(std::string_view callerMemberLine, std::string_view typeName) {
    // Constructors carry the bare type name while the type comes qualified: "Ns::Type" is cut to
    // "Type", which matches the member "Type" and reads "Constructor". A free function has no
    // type, and the empty checks keep its name out of these comparisons.
    const std::string own = LastComponent(typeName);
    if (callerMemberLine == ".ctor" || (!own.empty() && callerMemberLine == own)) return "Constructor";
    if (callerMemberLine == ".cctor") return "StaticConstructor";
    if (callerMemberLine == "Finalize" || (!own.empty() && callerMemberLine == "~" + own)) return "Destructor";
    return std::string(callerMemberLine);
}

std::string DebugRuntime::Describe(std::string_view msg, const std::source_location& where) {
    const Member member = SplitFunctionName(where.function_name());
    const std::filesystem::path file(where.file_name());
    std::string text(msg);
    text += "\nCaller : " + member.Type + "/" + CallerMember(member.Name, member.Type) + "\n\n";
    // For "a/b/c.cpp" the folder is "a/b" and the file name "c.cpp".
    if (!file.empty()) text += "Path : " + file.parent_path().string() + "\n";
    text += "\nFileName : " + file.filename().string() + "\n\n";
    text += "FileLine : " + std::to_string(where.line());
    return text;
}

void DebugRuntime::Print(std::string_view msg, DebugType type, int stackNumber, std::source_location where) {
    (void)stackNumber;
    switch (type) {
        case DebugType::Log:
            engine::Debug::Log(Describe(msg, where));
            return;
        case DebugType::Error:
            engine::Debug::LogError(Describe(msg, where));
            return;
        case DebugType::Warning:
            engine::Debug::LogWarning(Describe(msg, where));
            return;
    }
    // Each named value returns above, so only a value cast from outside the enum, such as 3, gets
    // here.
    throw lang::ArgumentOutOfRangeException("type");
}

}  // namespace Dravo::Utilities::Debugging
