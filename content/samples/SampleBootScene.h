#pragma once

#include "platform/engine/objects/Component.h"

namespace Content::Samples {

// The boot scene's controller. On the start-up navigation (anonymous before scene) it moves once
// to the sample scene with a text argument; when the game comes back, it only notes the return.
class SampleBootScene : public engine::Component {
public:
    static constexpr const char* Greeting = "Hello from Boot";

protected:
    void Start() override;
};

}  // namespace Content::Samples
