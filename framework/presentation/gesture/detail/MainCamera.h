/*
 * Looks up the main camera on each call and throws rather than hand a null to the detectors.
 */
#pragma once

#include "platform/lang/Exceptions.h"
#include "platform/ui/camera/Camera.h"

namespace Dravo::Gesture::detail {

inline ui::Camera& MainCamera() {
    ui::Camera* camera = ui::Camera::main();
    if (camera == nullptr) throw lang::NullReferenceException("no main camera");
    return *camera;
}

}  // namespace Dravo::Gesture::detail
