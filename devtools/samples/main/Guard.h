#pragma once

#include "platform/engine/objects/Component.h"

namespace Tutorial::Step2_Main_functions::InputGuard {

// Blocks every touch for 5 s when it starts, under a translucent red overlay.
class Guard : public engine::Component {
public:
    static constexpr const char* MoveSceneInputGuard = "MoveSceneInputGuard";
    static constexpr double Seconds = 5;

protected:
    void Start() override;
};

}  // namespace Tutorial::Step2_Main_functions::InputGuard
