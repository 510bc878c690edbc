#pragma once

#include <string>

namespace anim {

// An animation clip of the content, shared by every controller that lists it: a change of its
// legacy flag is seen by all of them, as the asset's own.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool legacy = false;
};

}  // namespace anim
