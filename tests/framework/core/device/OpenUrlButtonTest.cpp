/*
 * Checks which links the button component passes to the application's URL handler. Each test
 * installs a handler that records the links, so the result can be read from a list. The first test
 * calls OpenLink directly for a table of links; the second goes through clicks on a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/device/OpenUrlButton.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Buttons {
namespace {

class OpenUrlButtonTest : public qx::testing::EngineTest {};

TEST_F(OpenUrlButtonTest, OnlyHttpsLinksWithAHostReachTheOpener) {
    std::vector<std::string> opened;
    engine::Application::Current().SetUrlHandler([&](std::string_view url) { opened.emplace_back(url); });
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/terms?uid=1", true},
        {"HTTPS://example.com", true},
        {"http://example.com", false},
        {"mailto:support@example.com", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"file:///data/user", false},
        {"https://", false},
        {"https:///path", false},
        {"https:example.com", false},
        {"", false},
    };
    OpenUrlButton& button = *engine::GameObject::Create("link").AddComponent<OpenUrlButton>();
    std::vector<std::string> expected;
    for (const auto& [url, opens] : cases) {
        button.SetOpenUrl(url);
        EXPECT_EQ(button.OpenLink(), opens) << url;
        if (opens) expected.emplace_back(url);
    }
    EXPECT_EQ(opened, expected);
    for (const std::string& warning : LogTexts(engine::LogType::Warning))
        EXPECT_EQ(warning.find("example"), std::string::npos) << warning;  // links never reach the log
}

TEST_F(OpenUrlButtonTest, EachClickOpensTheLinkWhileTheComponentLives) {
    std::vector<std::string> opened;
    engine::Application::Current().SetUrlHandler([&](std::string_view url) { opened.emplace_back(url); });
    engine::GameObject& object = engine::GameObject::Create("link");
    ui::Button& button = *object.AddComponent<ui::Button>();
    OpenUrlButton& link = *object.AddComponent<OpenUrlButton>("https://example.com/terms", &button);
    RunFrames(1);  // starts

    button.onClick().Invoke();
    button.onClick().Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>(2, "https://example.com/terms")));

    // Only the link component is destroyed; the button stays and its click event still fires. The
    // count staying at 2 shows that the destroyed component no longer answers clicks.
    engine::Destroy(&link);
    RunFrames(1);
    button.onClick().Invoke();
    EXPECT_EQ(opened.size(), 2U);
}

}  // namespace
}  // namespace Dravo::Utilities::Buttons
