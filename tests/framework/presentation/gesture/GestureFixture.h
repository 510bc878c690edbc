#pragma once

#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {

// A 1000 x 2000 screen under a main camera at z -10 that shows one world unit per pixel, centred
// on the origin: the screen point (500 + x, 1000 + y) is the world point (x, y) at depth 10.
class GestureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Current().SetSize(1000, 2000);
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        auto* camera = cameraObject.AddComponent<ui::Camera>();
        camera->SetOrthographicSize(1000);
        camera->SetMainCamera(true);
        target = &engine::GameObject::Create("Target");
    }

    // A pointer event at the world offset (x, y) from the origin; the mouse follows it.
    static ui::PointerEventData At(float x, float y) {
        ui::PointerEventData e;
        e.position = {500 + x, 1000 + y};
        engine::Input::Current().SetMousePosition({e.position.x, e.position.y, 0});
        return e;
    }

    engine::GameObject* target = nullptr;
};

}  // namespace qx::testing
