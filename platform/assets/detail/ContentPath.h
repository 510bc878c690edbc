#pragma once

#include <string_view>

namespace assets::detail {

// Paths of the index are relative, '/'-separated and stay below the folder they are joined to.
struct ContentPath {
    // False for an empty path, an absolute one ("/x", "C:x"), a backslash, a NUL, an empty
    // component ("a//b", "a/") or a ".." component.
    static bool IsSafe(std::string_view path);
};

}  // namespace assets::detail
