/*
 * Resizes an orthographic camera for the device's aspect and moves it vertically by half the
 * change from the designed size.
 */
#include "framework/presentation/display/AspectFit.h"

#include "framework/core/extends/TransformExtends.h"
#include "framework/presentation/display/Raycaster2DSettings.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/camera/Camera.h"

namespace Dravo::Utilities::Display {

float AspectFit::DeviceAspect() {
    const auto& screen = engine::Screen::Current();
    return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

void AspectFit::Awake() {
    Fit();
    // Added only when absent, so one already on the object is kept.
    if (GetComponent<Raycaster2DSettings>() == nullptr) gameObject().AddComponent<Raycaster2DSettings>();
}

void AspectFit::Fit() {
    ui::Camera* camera = GetComponent<ui::Camera>();
    if (camera == nullptr) return;
    // Expects the camera at its designed size, because the factor multiplies the current one. At
    // 750 x 1624 Scale() is about 0.821, so 16 becomes about 19.48 and y rises by about 1.74.
    const float size = camera->orthographicSize() * (1 / Scale());
    camera->SetOrthographicSize(size);
    const float y = transform().position().y + (size - static_cast<float>(Develop16X9Size)) * 0.5f;
    Extends::TransformExtends::SetPositionY(transform(), y);
}

void AspectFit::DevelopFit() {
    if (ui::Camera* camera = ui::Camera::main())
        camera->SetOrthographicSize(static_cast<float>(Develop16X9Size));
}

}  // namespace Dravo::Utilities::Display
