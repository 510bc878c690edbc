/*
 * Checks how rectangles, canvas scalers and an orthographic camera adapt to the size of the
 * screen. Each case sets the current screen first, because the fitting code takes no size argument
 * and reads it from there. The static helpers are called directly, while the camera fit is a
 * component that does its work when its object wakes.
 */
#include <gtest/gtest.h>

#include "framework/presentation/display/AspectFit.h"
#include "framework/presentation/display/Fit.h"
#include "framework/presentation/display/Raycaster2DSettings.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using Dravo::Utilities::Display::AspectFit;
using Dravo::Utilities::Display::Fit;

class FitTest : public EngineTest {};

TEST_F(FitTest, RectanglesAndCanvasesFitTheShorterScreenSide) {
    struct Case {
        int width, height;
        bool portrait;
        float side, match;
    };
    // The match value picks the side that drives the scaling: 0 for the width of 1080 x 2400, 1
    // for the height of 2400 x 1080, so the shorter side of 1080 is used both times. A square
    // screen counts as landscape and matches the height.
    for (const Case& c : {Case{1080, 2400, true, 1080, 0}, Case{2400, 1080, false, 1080, 1},
                          Case{1000, 1000, false, 1000, 1}}) {
        engine::Screen::Current().SetSize(c.width, c.height);
        auto& object = engine::GameObject::Create("Canvas");
        auto* rect = object.AddComponent<ui::RectTransform>();
        auto* scaler = object.AddComponent<ui::CanvasScaler>();
        EXPECT_EQ(Fit::IsPortrait(), c.portrait) << c.width;
        EXPECT_FLOAT_EQ(Fit::ScreenRatio(), static_cast<float>(c.width) / static_cast<float>(c.height));
        Fit::RectFit(*rect);
        Fit::CanvasFit(*scaler);
        EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{c.side, c.side})) << c.width;
        EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{c.side, c.side})) << c.width;
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width;
    }
}

TEST_F(FitTest, TheCameraViewGrowsOnNarrowerDevicesAndMovesByHalfTheGain) {
    struct Case {
        int width, height;
        // The camera rises by half of what the size gains: 19.99 - 16 is 3.99, half of that is
        // 1.995, and 3 + 1.995 gives 4.995.
        float size, y;
    };
    // 750 x 1334 is the design: nothing changes. 1080 x 2400 (aspect 0.45): 16 / (0.45 / 0.5622189).
    for (const Case& c : {Case{750, 1334, 16, 3}, Case{1080, 2400, 19.9900055f, 4.99500275f}}) {
        engine::Screen::Current().SetSize(c.width, c.height);
        auto& object = engine::GameObject::Create("Camera");
        // The object stays inactive until position and size are set, because the fit computes from
        // the values it finds on waking. Added to an active object, it could run before they are
        // in place.
        object.SetActive(false);
        object.transform().SetPosition({1, 3, -10});
        object.AddComponent<ui::Camera>()->SetOrthographicSize(16);
        object.AddComponent<AspectFit>();
        object.SetActive(true);  // wakes the fit
        const auto* camera = object.GetComponent<ui::Camera>();
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f) << c.width;
        EXPECT_NEAR(object.transform().position().y, c.y, 1e-4f) << c.width;
        EXPECT_EQ(object.transform().position().x, 1);
        EXPECT_EQ(object.transform().position().z, -10);
        // The test adds neither this component nor the raycaster checked below; both must appear
        // as a result of waking the fit.
        auto* settings = object.GetComponent<Dravo::Utilities::Display::Raycaster2DSettings>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(object.GetComponent<ui::Physics2DRaycaster>()->eventMask(), -5);
    }
    // The design aspect is 750 / 1334, the divisor in the size calculation above.
    EXPECT_FLOAT_EQ(AspectFit::DevelopAspect(), 0.5622189f);
}

TEST_F(FitTest, DevelopFitPutsTheMainCameraBackToSixteen) {
    auto* camera = engine::GameObject::Create("Main Camera").AddComponent<ui::Camera>();
    // DevelopFit takes no camera, so the one it should reset has to be marked as the main camera
    // beforehand.
    camera->SetMainCamera(true);
    camera->SetOrthographicSize(20);
    AspectFit::DevelopFit();
    EXPECT_EQ(camera->orthographicSize(), 16);
}

}  // namespace
}  // namespace qx::testing
