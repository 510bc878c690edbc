#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/Canvas.h"

namespace Selvora::Scripts::Scenario {

// Switches its canvas to the engine's over-UI camera while OverView is true, and back to the
// camera it had at the switch.
class ScenarioOverUiCanvas : public engine::Component {
public:
    static constexpr const char* CameraName = "OverUICamera";

    engine::Handle<ui::Canvas> canvas;
    // Its first value comes from the content.
    rx::ReactiveProperty<bool> OverView{false};

protected:
    void Start() override;

private:
    void Apply(bool over);

    engine::Handle<ui::Camera> defaultCamera_;
};

}  // namespace Selvora::Scripts::Scenario
