/*
 * Hashes names in unsigned arithmetic, where overflow wraps, taking bytes above 127 alike on every
 * platform.
 */
#include "platform/anim/AnimatorStateInfo.h"

namespace anim {

std::int32_t StringToHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace anim
