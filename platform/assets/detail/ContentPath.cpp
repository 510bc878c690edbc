/*
 * Judges an index path by its text alone, never asking the file system.
 */
#include "platform/assets/detail/ContentPath.h"

#include <algorithm>

namespace assets::detail {

bool ContentPath::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // The <= gives a trailing slash its empty last part: for "a/" start becomes 2, the size, and
    // the empty part is refused.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace assets::detail
