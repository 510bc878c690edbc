/*
 * Boots the game's first scene in a debug build and checks the debug console, from the rows in its
 * panel to the presses that reveal it. The fixture registers the content and gives each known
 * scene name an empty loader before it boots. The test then reads the panel while it is still
 * hidden and only afterwards works the toggle button. The expected count pins the default rows, so
 * adding or removing one means updating it here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/devtools/Devtools.h"
#include "devtools/console/DebugConsole.h"
#include "devtools/console/DebugConsoleToggleHook.h"
#include "devtools/console/DebugConsoleView.h"
#include "framework/core/container/Container.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/EngineHarness.h"

namespace Content::Devtools {
namespace {

// The content's console in a debug build: its templates, its default rows, its double tap.
class DebugConsoleContentTest : public qx::testing::EngineTest {
protected:
    void Configure(engine::EngineOptions& options) override { options.DebugBuild = true; }
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be added before Boot, since it belongs to the phase ahead of the first scene
        // load.
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                                   &Dravo::Procedure::Scene::SceneFlow::Initialize);
        Register(GetEngine());
        for (const std::string& path : SceneInfo::SceneNames())
            GetEngine().Scenes().Register(path, [](engine::Scene) {});
        ASSERT_TRUE(GetEngine().Boot(SceneInfo::SceneNames().front()));
        RunFrames(3);
    }
};

TEST_F(DebugConsoleContentTest, TheDefaultRowsFillThePanelThatADoubleTapOpens) {
    // The view sits under a canvas that is still inactive, so the lookup has to include inactive
    // objects.
    auto* view = engine::FindObjectOfType<Dravo::Debugger::DebugConsoleView>(true);
    ASSERT_NE(view, nullptr);
    std::vector<std::string> names;
    for (const auto& row : view->Content()->children()) names.push_back(row->name());
    // Fatal, because names[4] and children()[4] below are indexed without a check of their own.
    ASSERT_EQ(names.size(), 44u);
    EXPECT_EQ(names.front(), "fps: Text");
    EXPECT_EQ(names[4], "scene_Selvora_Scenes_Home:scene Selvora_Scenes_Home Button");
    EXPECT_EQ(view->Content()->children()[4]->GetComponentInChildren<ui::Text>(true)->text(), "scene Selvora_Scenes_Home");

    auto* canvas = view->GetComponentInParent<ui::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    auto* toggle = engine::FindObjectOfType<Dravo::Debugger::DebugConsoleToggleHook>(true);
    ASSERT_NE(toggle, nullptr);
    auto* button = toggle->gameObject().GetComponentInChildren<ui::Button>(true);
    RunFor(1);
    button->onClick().Invoke();
    RunFor(0.2);
    // Comes 0.2 s after the first press; the canvas must be active straight away, with no frame
    // run in between.
    button->onClick().Invoke();
    EXPECT_TRUE(canvas->gameObject().activeSelf());
    EXPECT_EQ(canvas->sortingOrder(), 1000);
}

}  // namespace
}  // namespace Content::Devtools
