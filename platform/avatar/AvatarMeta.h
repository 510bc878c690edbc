#pragma once

#include <string>

#include "platform/engine/objects/Component.h"

namespace avatar {

// The avatar's description from its model file; the title names the character.
class AvatarMeta : public engine::Component {
public:
    std::string Title;
};

}  // namespace avatar
