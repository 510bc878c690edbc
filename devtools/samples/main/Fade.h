#pragma once

#include "platform/engine/objects/Component.h"

namespace Tutorial::Step2_Main_functions::Fade {

// Opens the transition "FadeCanvas" when it starts, fades it in over 1.5 s and then out again.
class Fade : public engine::Component {
public:
    static constexpr const char* TransitionPath = "FadeCanvas";
    static constexpr float Time = 1.5f;

protected:
    void Start() override;
};

}  // namespace Tutorial::Step2_Main_functions::Fade
