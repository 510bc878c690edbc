/*
 * Checks that an orthographic camera converts screen points to world points and back, and that the
 * main camera goes away with its object. The screen size is set first because the width of the
 * view follows from its aspect.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/Transform.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

class CameraTest : public UiTest {};

TEST_F(CameraTest, ScreenPointsMapToTheOrthographicViewAndBack) {
    engine::Screen::Current().SetSize(1000, 2000);
    auto& object = engine::GameObject::Create("Main Camera");
    object.transform().SetPosition({1, 2, -10});
    auto* camera = object.AddComponent<ui::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetMainCamera(true);
    EXPECT_EQ(ui::Camera::main(), camera);

    // The z of a screen point is the distance in front of the camera: from z = -10, a depth of 10
    // gives world z 0 and a depth of 5 gives -5. In x, pixel 0 is half a width left of the camera:
    // 1 - 5 = -4.
    struct Case {
        engine::Vector3 screen, world;
    };
    // Half-height 10 over 1000 pixels, half-width 5 over 500.
    for (const Case& c : {Case{{500, 1000, 10}, {1, 2, 0}}, Case{{0, 0, 10}, {-4, -8, 0}},
                          Case{{1000, 2000, 5}, {6, 12, -5}}}) {
        EXPECT_EQ(camera->ScreenToWorldPoint(c.screen), c.world);
        EXPECT_EQ(camera->WorldToScreenPoint(c.world), c.screen);
    }
    object.SetActive(false);
    EXPECT_EQ(ui::Camera::main(), nullptr);
}

}  // namespace
}  // namespace qx::testing
