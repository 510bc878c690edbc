/*
 * Drives the debug console in a test engine through its model: a test publishes events or sets the
 * open state, runs frames where needed, and reads the resulting objects and log lines. The fixture
 * registers initialisers and hook templates before booting a first scene, then takes the console
 * from the container. A derived fixture repeats this with the debug flag off. The closing tests
 * cover how DebugRuntime describes a call's place and picks a log type; two of them need no
 * engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/console/DebugConsole.h"
#include "devtools/console/DebugConsoleToggleHook.h"
#include "devtools/console/DebugConsoleUiHook.h"
#include "devtools/console/DebugConsoleView.h"
#include "devtools/console/DebugConsoleViewNode.h"
#include "devtools/console/DebugRuntime.h"
#include "framework/core/container/Container.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "tests/devtools/ConsoleHooks.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Debugger {
namespace {

using Action = DebugConsoleAction;
using Dravo::Utilities::Debugging::DebugRuntime;

class DebugConsoleTest : public qx::testing::EngineTest {
protected:
    // Virtual so that a derived fixture can switch the flag and inherit the rest of the set-up;
    // Configure copies the answer into the engine options.
    virtual bool DebugBuild() const { return true; }
    void Configure(engine::EngineOptions& options) override { options.DebugBuild = DebugBuild(); }

    void SetUp() override {
        EngineTest::SetUp();
        // Scene flow starts before the first scene loads and the console after it, so the flow is
        // in place when the console starts. Both must be registered before Boot, as must the
        // templates.
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &Procedure::Scene::SceneFlow::Initialize);
        GetEngine().AddInitializer(engine::InitializerPhase::AfterSceneLoad, &DebugConsole::Initialize);
        Testing::RegisterHooks(GetEngine().Resources());
        ASSERT_TRUE(GetEngine().Boot(RegisterScene("First")));
        RunFrames(3);
        console_ = &Di::Container::BindToManager<DebugConsole>();
    }

    Action& Model() { return console_->ConsoleAction(); }

    // The argument true includes inactive objects. The panel is inactive while the console is
    // closed, which is its state in most tests here, and its rows must still be found.
    engine::GameObject* Content() const {
        auto* view = engine::FindObjectOfType<DebugConsoleView>(true);
        return view != nullptr ? view->Content() : nullptr;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        if (engine::GameObject* content = Content())
            for (const auto& child : content->children()) names.push_back(child->name());
        return names;
    }
    // Returns the first child with that name, or null. The child list keeps ownership, so the
    // pointer must not be used after the row has been removed.
    engine::GameObject* Row(const std::string& name) const {
        if (engine::GameObject* content = Content())
            for (const auto& child : content->children())
                if (child->name() == name) return child.get();
        return nullptr;
    }
    static std::string Label(const engine::GameObject& row) {
        auto* text = row.GetComponentInChildren<ui::Text>(true);
        // The placeholder keeps a missing label apart from one whose text is empty.
        return text != nullptr ? text->text() : "<no label>";
    }
    // Counts log entries, not occurrences: an entry holding the text twice adds one.
    std::size_t WarningsContaining(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : LogTexts(engine::LogType::Warning))
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    DebugConsole* console_ = nullptr;
};

// Keeps the same hook templates registered, so what differs in its tests comes from the flag
// alone.
class ReleaseDebugConsoleTest : public DebugConsoleTest {
protected:
    bool DebugBuild() const override { return false; }
};

// The toggle's double tap, each case from a fresh console: the waits before each tap (ms, the
// first counted from the hook's subscription) and the panel's open state after each tap.
struct TapCase {
    const char* Name;
    std::vector<int> WaitsMs;
    std::vector<bool> OpenAfter;
};

class DoubleTapTest : public DebugConsoleTest, public ::testing::WithParamInterface<TapCase> {};

// A quick second tap toggles only if the tap before it followed a long wait. With waits 1000, 200,
// 1000, 200 the second tap opens and the fourth closes; with 1000, 100, 100 the third tap does not
// close again; with 300 throughout nothing toggles.
TEST_P(DoubleTapTest, TogglesOnlyAfterAPause) {
    auto* button = engine::GameObject::Find("ToggleButton")->GetComponent<ui::Button>();
    std::vector<bool> open;
    for (int wait : GetParam().WaitsMs) {
        // Waits are in milliseconds and RunFor takes seconds: 200 becomes 0.2.
        RunFor(wait / 1000.0);
        button->onClick().Invoke();
        open.push_back(Model().IsOpen.Value());
    }
    // Comparing whole vectors also requires one expected state per wait in each case.
    EXPECT_EQ(open, GetParam().OpenAfter);
}

// The names become part of the test names, so each must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Taps, DoubleTapTest,
    ::testing::Values(TapCase{"PauseThenTwoQuickTapsOpen", {1000, 200}, {false, true}},
                      TapCase{"TwoMoreAfterAPauseClose", {1000, 200, 1000, 200}, {false, true, true, false}},
                      TapCase{"ThreeQuickTapsToggleOnce", {1000, 100, 100}, {false, true, true}},
                      TapCase{"Taps300MsApartNever", {300, 300, 300, 300}, {false, false, false, false}}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.Name); });

TEST_F(DebugConsoleTest, PanelFollowsIsOpen) {
    auto* view = engine::FindObjectOfType<DebugConsoleView>(true);
    ASSERT_NE(view, nullptr);
    engine::GameObject* panel = &view->gameObject();
    EXPECT_FALSE(panel->activeSelf());
    Model().IsOpen.SetValue(true);
    EXPECT_TRUE(panel->activeSelf());
    // The toggle sorts one above the panel, so its button stays on top of the open panel and can
    // close it again.
    EXPECT_EQ(engine::GameObject::Find("ToggleCanvas")->GetComponent<ui::Canvas>()->sortingOrder(), 1001);
    EXPECT_EQ(panel->GetComponent<ui::Canvas>()->sortingOrder(), 1000);
    Model().IsOpen.SetValue(false);
    EXPECT_FALSE(panel->activeSelf());
}

// The check runs during every move, once the new scene has loaded: a scene lacking either part
// gets a new "EventSystem" object with exactly the missing parts.
TEST_F(DebugConsoleTest, EveryMoveCompletesTheEventSystem) {
    struct Case {
        const char* Scene;
        bool EventSystem;
        bool InputModule;
    };
    for (const Case c : {Case{"Both", true, true}, Case{"OnlyEvents", true, false}, Case{"OnlyModule", false, true},
                         Case{"Neither", false, false}}) {
        SCOPED_TRACE(c.Scene);
        const std::string path = RegisterScene(c.Scene, [c](engine::Scene) {
            // The name differs from "EventSystem" on purpose: a lookup by that name then finds
            // only what the console made. The object exists even when it gets neither part.
            auto& existing = engine::GameObject::Create("SceneEvents");
            if (c.EventSystem) existing.AddComponent<ui::EventSystem>();
            if (c.InputModule) existing.AddComponent<ui::StandaloneInputModule>();
        });
        // Each move leaves the earlier scene and whatever the console made in it.
        Di::Container::BindToManager<Procedure::Scene::SceneFlow>()
            .NavigationService()
            .Navigator()
            .MoveNavigate.Execute(path, lang::Object(), Procedure::Scene::NavigateOption::UnloadThis);
        // The move takes several frames; the assertion on the active path shows that it finished
        // before anything else is judged.
        RunFor(1);
        ASSERT_EQ(GetEngine().Scenes().GetActiveScene().path(), path);

        engine::GameObject* made = console_->DefaultEventSystem();
        // A complete scene must gain nothing. The check goes by object name and leaves open what
        // DefaultEventSystem returns in this case.
        if (c.EventSystem && c.InputModule) {
            EXPECT_EQ(engine::GameObject::Find("EventSystem"), nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name(), "EventSystem");
        // Each part must be present exactly when the scene lacks it: for "OnlyEvents" the new
        // object has an input module and no event system, so the scene never ends up with two.
        EXPECT_EQ(made->GetComponent<ui::EventSystem>() != nullptr, !c.EventSystem);
        EXPECT_EQ(made->GetComponent<ui::StandaloneInputModule>() != nullptr, !c.InputModule);
    }
}

TEST_F(DebugConsoleTest, RowsAreNamedLabelledAndRemovedWithTheirEvent) {
    int clicks = 0;
    // The test keeps its own shared references, since it goes on changing and disposing the events
    // after publishing them.
    auto button = std::make_shared<Action::ButtonEvent>("scene_Home", "scene Home", [&clicks] { ++clicks; });
    auto text = std::make_shared<Action::TextEvent>("fps");
    Model().AddButton.Publish(button);
    Model().AddText.Publish(text);
    // Set after publishing but before the frame; the label must show this later value.
    text->Text.SetValue("59.5");
    RunFrames(1);

    // A button row's name joins key and label; a text row's name leaves out its current value, so
    // it can still be found after the text changes.
    EXPECT_THAT(RowNames(), ::testing::ElementsAre("scene_Home:scene Home Button", "fps: Text"));
    engine::GameObject* buttonRow = Row("scene_Home:scene Home Button");
    engine::GameObject* textRow = Row("fps: Text");
    ASSERT_TRUE(buttonRow && textRow);
    EXPECT_EQ(Label(*buttonRow), "scene Home");
    EXPECT_EQ(Label(*textRow), "59.5");
    EXPECT_TRUE(buttonRow->activeSelf());
    buttonRow->GetComponent<ui::Button>()->onClick().Invoke();
    EXPECT_EQ(clicks, 1);

    // A hidden row is inactive, also after the frame that shows new rows.
    text->IsHide().SetValue(true);
    RunFrames(2);
    EXPECT_FALSE(textRow->activeSelf());
    // Showing the row again takes effect at once, with no frame in between.
    text->IsHide().SetValue(false);
    EXPECT_TRUE(textRow->activeSelf());

    // Disposing the event takes its row away by the next frame, so buttonRow must not be used from
    // here on.
    button->Dispose();
    RunFrames(1);
    EXPECT_THAT(RowNames(), ::testing::ElementsAre("fps: Text"));
}

TEST_F(DebugConsoleTest, AHiddenEventStaysHiddenPastTheFirstFrame) {
    auto text = std::make_shared<Action::TextEvent>("hidden");
    // Hidden before it is published, so the row does not exist yet when the flag changes. The flag
    // must still win over the step that shows new rows.
    text->IsHide().SetValue(true);
    Model().AddText.Publish(text);
    RunFrames(2);
    ASSERT_NE(Row("hidden: Text"), nullptr);
    EXPECT_FALSE(Row("hidden: Text")->activeSelf());
}

TEST_F(DebugConsoleTest, AUsedKeyIsIgnoredWithAWarningUntilItsRowIsGone) {
    auto first = std::make_shared<Action::TextEvent>("fps");
    auto second = std::make_shared<Action::TextEvent>("fps");
    first->Text.SetValue("first");
    second->Text.SetValue("second");
    Model().AddText.Publish(first);
    Model().AddText.Publish(second);
    RunFrames(1);
    EXPECT_THAT(RowNames(), ::testing::ElementsAre("fps: Text"));
    EXPECT_EQ(Label(*Row("fps: Text")), "first");
    // The message says that a key given to the console is duplicated. A count of exactly one also
    // shows that the first publish raised no warning.
    EXPECT_EQ(WarningsContaining("DebugConsoleに指定されたキーが重複しています fps"), 1u);

    // Removing the first row frees the key, but the refused second event does not move into its
    // place: the list stays empty until a third is published.
    first->Dispose();
    RunFrames(1);
    EXPECT_TRUE(RowNames().empty());
    auto third = std::make_shared<Action::TextEvent>("fps");
    third->Text.SetValue("third");
    Model().AddText.Publish(third);
    RunFrames(1);
    EXPECT_THAT(RowNames(), ::testing::ElementsAre("fps: Text"));
    EXPECT_EQ(Label(*Row("fps: Text")), "third");
}

// Inactive objects are included in these searches, so views that were merely hidden would fail the
// test.
TEST_F(ReleaseDebugConsoleTest, LeavesNoViewsAndMakesNoRows) {
    EXPECT_EQ(engine::FindObjectOfType<DebugConsoleToggleHook>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<DebugConsoleUiHook>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<DebugConsoleView>(true), nullptr);
    Model().AddText.Publish(std::make_shared<Action::TextEvent>("fps"));
    RunFrames(1);
    // With no view there is no content object to list, so RowNames would be empty regardless; the
    // row is looked up by name instead.
    EXPECT_EQ(engine::GameObject::Find("fps: Text"), nullptr);
    // The event-system check still runs.
    console_->CreateEventSystem();
    EXPECT_NE(console_->DefaultEventSystem(), nullptr);
}

// Captures a description from inside a constructor, so that the caller's function is the
// constructor itself.
struct Probe {
    Probe() { text = DebugRuntime::Describe("made", std::source_location::current()); }
    std::string text;
};

TEST(DebugRuntimeTest, PrintWritesTheCallersPlaceToTheLogOfItsType) {
    const std::string described = DebugRuntime::Describe("hello", std::source_location::current());
    // Must stay directly below the Describe call: the subtraction gives that call's line only
    // while the two are adjacent.
    const int line = __LINE__ - 1;
    // Splits by hand and keeps empty pieces, because the blank separator lines are part of the
    // expected layout: "a\n\nb" gives "a", "" and "b". The last piece has no newline after it and
    // is added once the loop ends.
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> out;
        std::string::size_type from = 0, at;
        while ((at = described.find('\n', from)) != std::string::npos) {
            out.push_back(described.substr(from, at - from));
            from = at + 1;
        }
        out.push_back(described.substr(from));
        return out;
    }();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "hello");
    EXPECT_THAT(lines[1], ::testing::StartsWith("Caller : "));
    // googletest puts a test's code in a member function called TestBody, which is therefore the
    // caller.
    EXPECT_THAT(lines[1], ::testing::HasSubstr("/TestBody"));
    EXPECT_EQ(lines[2], "");
    EXPECT_THAT(lines[3], ::testing::AllOf(::testing::StartsWith("Path : "), ::testing::EndsWith("tests/devtools/console")));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "FileName : DebugConsoleTest.cpp");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "FileLine : " + std::to_string(line));
    EXPECT_THAT(Probe().text, ::testing::HasSubstr("::Probe/Constructor\n"));
    EXPECT_THAT(Probe().text, ::testing::HasSubstr("/Constructor\n"));
}

// A name equal to the last part of its type counts as a constructor, and the same name with a
// leading tilde as a destructor. The first three names are recognised with an empty type, and an
// ordinary one such as "Update" passes through unchanged.
TEST(DebugRuntimeTest, CallerMemberNamesTheSpecialMembers) {
    struct Case {
        const char* Name;
        const char* Type;
        const char* Expected;
    };
    for (const Case c : {Case{".ctor", "", "Constructor"}, Case{".cctor", "", "StaticConstructor"},
                         Case{"Finalize", "", "Destructor"}, Case{"Probe", "Ns::Probe", "Constructor"},
                         Case{"~Probe", "Ns::Probe", "Destructor"}, Case{"Update", "Ns::Probe", "Update"}})
        EXPECT_EQ(DebugRuntime::CallerMember(c.Name, c.Type), c.Expected) << c.Name;
}

TEST_F(DebugConsoleTest, PrintLogsByTypeAndRefusesAnother) {
    DebugRuntime::Print("as log", DebugRuntime::DebugType::Log);
    DebugRuntime::Print("as warning", DebugRuntime::DebugType::Warning);
    DebugRuntime::Print("as error", DebugRuntime::DebugType::Error);
    auto first = [](const std::vector<std::string>& lines, const std::string& head) {
        // Each element is a whole log entry with its own line breaks, so the test matches the
        // message and the start of the caller line together.
        for (const std::string& line : lines)
            if (line.starts_with(head + "\nCaller : ")) return true;
        return false;
    };
    EXPECT_TRUE(first(LogTexts(engine::LogType::Info), "as log"));
    EXPECT_TRUE(first(LogTexts(engine::LogType::Warning), "as warning"));
    EXPECT_TRUE(first(LogTexts(engine::LogType::Error), "as error"));
    try {
        // The cast yields a value that Print must refuse. Returning normally reaches the failure
        // below, and an exception of another type is not caught here, so it fails the test too.
        DebugRuntime::Print("other", static_cast<DebugRuntime::DebugType>(3));
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentOutOfRangeException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("type"));
    }
}

}  // namespace
}  // namespace Dravo::Debugger
