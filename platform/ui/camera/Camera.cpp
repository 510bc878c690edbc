/*
 * Converts points between screen pixels and the world for a camera that fills the screen, and
 * finds the main camera. Both conversions go through the camera's local space and scale by half
 * the visible height there; sizes are read from the current screen on each call.
 */
#include "platform/ui/camera/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/device/Screen.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace ui {

Camera* Camera::main() {
    for (Camera* camera : engine::FindObjectsOfType<Camera>())
        if (camera->mainCamera_ && camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::pixelWidth() const { return static_cast<float>(engine::Screen::Current().width()); }
float Camera::pixelHeight() const { return static_cast<float>(engine::Screen::Current().height()); }

namespace {

float TanHalf(float fieldOfView) { return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f); }

}  // namespace

engine::Vector3 Camera::ScreenToWorldPoint(engine::Vector3 screen) const {
    const float halfW = pixelWidth() / 2;
    const float halfH = pixelHeight() / 2;
    const float nx = (screen.x - halfW) / halfW;
    const float ny = (screen.y - halfH) / halfH;
    // Half the visible height at this depth: fixed when orthographic, growing with z in
    // perspective. On a 1000 x 500 screen with orthographic size 5, x = 750 gives nx = 0.5 and a
    // local x of 0.5 * 5 * 2 = 5.
    const float halfHeight = orthographic_ ? orthographicSize_ : TanHalf(fieldOfView_) * screen.z;
    const engine::Vector3 local{nx * halfHeight * aspect(), ny * halfHeight, screen.z};
    return transform().position() + transform().rotation() * local;
}

engine::Vector3 Camera::WorldToScreenPoint(engine::Vector3 world) const {
    const engine::Vector3 local =
        engine::Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    const float halfW = pixelWidth() / 2;
    const float halfH = pixelHeight() / 2;
    const float halfHeight = orthographic_ ? orthographicSize_ : TanHalf(fieldOfView_) * local.z;
    // A perspective point level with the camera has no projection and would divide by zero, so it
    // maps to the screen's centre.
    if (halfHeight == 0) return {halfW, halfH, local.z};
    return {halfW + local.x / (halfHeight * aspect()) * halfW, halfH + local.y / halfHeight * halfH, local.z};
}

}  // namespace ui
