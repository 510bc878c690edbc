#pragma once

#include <string>

#include "platform/engine/objects/Component.h"

namespace Dravo::Utilities::Extends {

// A note written in the scene editor on a scene object; it does nothing.
class NoteInspector : public engine::Component {
public:
    std::string Note;
};

}  // namespace Dravo::Utilities::Extends
