#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lang {

// The language's composite format over text arguments: "{n}" is argument n, "{n,w}" pads it to w
// characters (right-aligned, or left-aligned for a negative w), "{n:f}" takes a format that a text
// argument has no use for; "{{" and "}}" are braces.
//
// Content writes these texts, so a bad one must not end the screen that shows it: where the
// language would raise a format error, the result keeps going and the faults are counted for the
// caller to log. A placeholder whose argument is missing ("{2}" with two arguments) gives the empty
// text; a malformed one ("{", "{x}", "{}", a lone "}") stays as written. Extra arguments are ignored.
struct CompositeFormat {
    struct Result {
        std::string Text;
        std::int32_t MissingArguments = 0;
        std::int32_t Malformed = 0;

        bool HasFaults() const { return MissingArguments > 0 || Malformed > 0; }
    };

    static Result Format(std::string_view format, std::span<const std::string> arguments);
};

}  // namespace lang
