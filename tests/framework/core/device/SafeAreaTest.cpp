#include <gtest/gtest.h>

#include "framework/core/device/SafeArea.h"
#include "framework/core/device/SafeAreaCanvas.h"
#include "platform/engine/device/Screen.h"
#include "tests/support/EngineHarness.h"

namespace QuennelFramework::Utilities::iOS {
namespace {

class SafeAreaTest : public qx::testing::EngineTest {
protected:
    void TearDown() override {
        SafeArea::SetRect({});
        SafeArea::SetIsSafeAreaPlatform(false);
        EngineTest::TearDown();
    }
};

TEST_F(SafeAreaTest, BandsFollowTheSafeAreaOverTheNativeHeight) {
    EXPECT_EQ(SafeAreaCanvas::CalculateBands(), std::nullopt);  // before InitRect

    engine::Screen::Current().SetSafeArea({0, 100, 1080, 2200});
    engine::Screen::Current().SetNativeHeight(2400);
    SafeArea::InitRect();
    EXPECT_EQ(SafeArea::Rect(), (engine::Rect{0, 100, 1080, 2200}));
    EXPECT_TRUE(SafeArea::IsSafeAreaPlatform());

    const auto bands = SafeAreaCanvas::CalculateBands();
    ASSERT_TRUE(bands);
    EXPECT_NEAR(bands->Bottom, 0.0417, 1e-4);
    EXPECT_NEAR(bands->Top, 0.9583, 1e-4);
}

TEST_F(SafeAreaTest, ASafeAreaWithoutHeightLeavesTheLayoutAlone) {
    engine::Screen::Current().SetSafeArea({0, 0, 1080, 0});
    SafeArea::InitRect();
    EXPECT_FALSE(SafeArea::IsSafeAreaPlatform());
    EXPECT_EQ(SafeAreaCanvas::CalculateBands(), std::nullopt);
}

}  // namespace
}  // namespace QuennelFramework::Utilities::iOS
