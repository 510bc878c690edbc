#pragma once

#include "platform/engine/objects/Component.h"

namespace Content::Samples {

// The sample scene's controller: on arrival it reads the argument of the move that brought it
// and moves straight back to the boot scene with an argument of its own.
class SampleScene : public engine::Component {
public:
    static constexpr const char* Farewell = "Back from Sample";

protected:
    void Start() override;
};

}  // namespace Content::Samples
