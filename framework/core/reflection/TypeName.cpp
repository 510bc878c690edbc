/*
 * Demangles a type's runtime name through the C++ ABI and keeps only its last part.
 */
#include "framework/core/reflection/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Dravo {

namespace {

// The last "::"-separated part outside brackets, cut before its template arguments.
std::string ShortName(std::string_view full) {
    std::size_t start = 0;
    // Tracks bracket nesting so that a "::" inside template arguments or parentheses does not move
    // the start: "A::B<C::D>" gives "B".
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    std::string_view name = full.substr(start);
    const std::size_t bracket = name.find('<');
    if (bracket != std::string_view::npos) name = name.substr(0, bracket);
    return std::string(name);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; ShortName copies
    // the text out before the buffer is released.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type.name() text goes through the same cutting.
    return ShortName(status == 0 && demangled ? std::string_view(demangled.get())
                                              : std::string_view(type.name()));
}

}  // namespace Dravo
