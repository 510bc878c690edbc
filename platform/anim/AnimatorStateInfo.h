#pragma once

#include <cstdint>
#include <string_view>

namespace anim {

// 32-bit hash of a state's name or full path ("Base Layer.Black_FadeOut"), the same for every
// animator: FNV-1a over the UTF-8 bytes.
std::int32_t StringToHash(std::string_view text);

// The animator's record of one layer's current state, as the state's callbacks receive it.
struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    // Whole plays so far plus the share of the current one; it keeps rising past 1 for a state
    // that does not loop.
    float normalizedTime = 0;
    // Seconds of one play at speed 1.
    float length = 0;
    float speed = 1;
    bool loop = false;

    // True for the state's full path or its own name.
    bool IsName(std::string_view name) const {
        const std::int32_t hash = StringToHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
};

}  // namespace anim
