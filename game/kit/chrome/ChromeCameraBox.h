#pragma once

#include "framework/core/hook/Hooker.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/camera/Camera.h"

namespace Selvora::Scripts::Scene::Box {

// A camera made anew for each screen: at the initialise sequence's DoBefore of every move, the
// previous screen's is forgotten and one is made from the template in the scene that has just
// become active (it goes with that scene). DoBefore comes before the Do phase, so the header,
// the footer and the first panels of a screen find its camera.
class ChromeCameraBox : public Dravo::Hook::Hooker {
public:
    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

protected:
    ChromeCameraBox() = default;
    virtual const engine::Template* CameraTemplate() const = 0;
    virtual engine::Handle<ui::Camera>& Current() const = 0;
};

}  // namespace Selvora::Scripts::Scene::Box
