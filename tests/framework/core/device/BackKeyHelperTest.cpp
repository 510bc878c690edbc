/*
 * Presses the back key in a test engine, runs the frame that sees it and counts what subscribers
 * receive. Delivery depends on the platform and on the Enabled switch. The switch is static, so
 * the fixture turns it back on after each test to keep one test from silencing the next.
 */
#include <gtest/gtest.h>

#include "framework/core/device/BackKeyHelper.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Android {
namespace {

class BackKeyHelperTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::Current().SetPlatform(engine::RuntimePlatform::Android);
    }
    void TearDown() override {
        BackKeyHelper::Enabled().SetValue(true);
        EngineTest::TearDown();
    }

    // Presses the back key and runs the frame that sees it.
    void Press() {
        engine::Input::Current().PressBackKey();
        RunFrames(1);
    }
};

TEST_F(BackKeyHelperTest, EachSubscriberGetsOneUnitPerPress) {
    int first = 0;
    int second = 0;
    auto a = BackKeyHelper::BackKeyAsObservable().Subscribe([&](rx::Unit) { ++first; });
    // BackKey is given an empty observable here and must still pass presses on.
    auto b = BackKeyHelper::BackKey(rx::Observable<rx::Unit>()).Subscribe([&](rx::Unit) { ++second; });
    Press();
    // Idle frames between the presses show that a press isn't delivered again.
    RunFrames(2);
    Press();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);

    a.Dispose();
    Press();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
}

TEST_F(BackKeyHelperTest, NothingComesWhileSwitchedOffOrAwayFromAndroid) {
    int units = 0;
    auto subscription = BackKeyHelper::BackKeyAsObservable().Subscribe([&](rx::Unit) { ++units; });

    BackKeyHelper::Enabled().SetValue(false);
    Press();
    EXPECT_FALSE(BackKeyHelper::IsPushed());
    // Switching back on must not bring up the press made while off, so the count is still 0 after
    // the iPhone press too.
    BackKeyHelper::Enabled().SetValue(true);
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Press();
    EXPECT_EQ(units, 0);

    engine::Application::Current().SetPlatform(engine::RuntimePlatform::Android);
    Press();
    EXPECT_EQ(units, 1);
    EXPECT_TRUE(BackKeyHelper::IsPushed());
    // IsPushed holds for the frame of the press and is false one frame later.
    RunFrames(1);
    EXPECT_FALSE(BackKeyHelper::IsPushed());
}

}  // namespace
}  // namespace Dravo::Utilities::Android
