#include <gtest/gtest.h>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/device/Screen.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpenUrlLogsOnlySchemeAndHost) {
    struct Case {
        const char* url;
        const char* logged;
    };
    for (const Case& c : {
             Case{"https://example.com/news?id=7", "https://example.com"},
             Case{"https://user:secret@example.com:8443/p?token=abc#x", "https://example.com"},
             Case{"http://[::1]:8080/x", "http://[::1]"},
             Case{"mailto:support@example.com?subject=Help&body=uid%3D123", "mailto:"},
             Case{"no scheme here", "(not a URL)"},
             Case{"", "(not a URL)"},
         }) {
        ClearLog();
        engine::Application::Current().OpenURL(c.url);
        ASSERT_EQ(LogLines().size(), 1u) << c.url;
        EXPECT_EQ(LogLines()[0].Text, std::string("OpenURL ") + c.logged) << c.url;
    }
}

TEST_F(ApplicationTest, OpenUrlGoesToTheInstalledHandler) {
    auto& app = engine::Application::Current();
    std::string opened;
    app.SetUrlHandler([&](std::string_view url) { opened = url; });
    app.OpenURL("mailto:support@example.com?body=x");
    EXPECT_EQ(opened, "mailto:support@example.com?body=x");
    EXPECT_TRUE(LogLines().empty());
    app.SetUrlHandler(nullptr);
    app.OpenURL("https://example.com/");
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(ApplicationTest, DeviceValuesComeFromOptionsAndSetters) {
    auto& app = engine::Application::Current();
    EXPECT_EQ(app.version(), "1.0.0");
    EXPECT_TRUE(app.isDebugBuild());
    EXPECT_EQ(app.persistentDataPath(), DataPath());
    EXPECT_EQ(app.internetReachability(), engine::InternetReachability::ViaLocalArea);
    app.SetInternetReachability(engine::InternetReachability::NotReachable);
    EXPECT_EQ(app.internetReachability(), engine::InternetReachability::NotReachable);
    app.SetClipboard("ABC-123");
    EXPECT_EQ(app.clipboard(), "ABC-123");

    auto& screen = engine::Screen::Current();
    EXPECT_EQ(screen.safeArea(), (engine::Rect{0, 0, 1080, 1920}));
    screen.SetSafeArea({0, 60, 1080, 1800});
    screen.SetSize(720, 1280);
    EXPECT_EQ(screen.safeArea(), (engine::Rect{0, 60, 1080, 1800}));
    EXPECT_EQ(screen.nativeHeight(), 1280);
}

TEST_F(ApplicationTest, InputStateBelongsToOneFrame) {
    auto& input = engine::Input::Current();
    input.PressBackKey();
    input.SetMouseButton(0, true);
    EXPECT_FALSE(input.GetBackKeyDown());  // not before the next frame's input step
    RunFrames(1);
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    RunFrames(1);
    EXPECT_FALSE(input.GetBackKeyDown());
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    input.SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(7));
}

TEST(RandomTest, SeededRangesAreReproducibleAndInBounds) {
    engine::Random a(42), b(42);
    int seen[5] = {};
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = a.Range(-2, 3);
        ASSERT_EQ(v, b.Range(-2, 3));
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[v + 2];
    }
    for (int count : seen) EXPECT_GT(count, 150);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    const float f = a.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
}

}  // namespace
}  // namespace qx::testing
