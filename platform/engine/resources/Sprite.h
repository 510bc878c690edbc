#pragma once

#include <string>

#include "platform/engine/math/Rect.h"

namespace engine {

// A named region of an atlas. Shared: images hold the atlas's own sprite.
struct Sprite {
    std::string name;
    Rect rect;
};

}  // namespace engine
