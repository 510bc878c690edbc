/*
 * Exercises the popup base class through a small recording subclass that is registered as a
 * template, instantiated in the home scene and driven by button clicks. Opening a panel runs its
 * creation step, and the start step comes with the next frame, so the tests set properties in
 * between and then call RunFrames before they look. Most checks read the outcome from the outside:
 * which buttons are active, what caption is drawn, which sounds were logged and whether the
 * overlay guard still blocks. Dismissal is followed in two stages, the guard released at once and
 * the window destroyed a moment later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "game/kit/chrome/PopupContentsCameraBox.h"
#include "game/kit/text/LocalizeText.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/scenario/ui/View.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

using Value = std::shared_ptr<const std::string>;

// A popup that keeps every value its display hook is given.
class RecordingPanel : public Selvora::Scripts::Ui::PopupContentsBase<Value> {
public:
    // Holds one entry for each hook call, in call order, so its size counts the calls and a null
    // entry means the hook ran with no value.
    std::vector<Value> Shown;

protected:
    void ShowValueContents(const Value& value) override { Shown.push_back(value); }
};

// SetUp registers the template under this key and Open loads it by the same key, so the two must
// agree.
constexpr const char* PanelPath = "Tests/RecordingPanel";

class PanelBaseTest : public ChromeFixture {
protected:
    // The template is registered after the base fixture is up, because it needs the engine, and
    // before a test can call Open.
    void SetUp() override {
        ChromeFixture::SetUp();
        GetEngine().Resources().RegisterTemplate(PanelPath, [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1200});
            // The child names given here are the ones ButtonOf and Caption look up, so renaming a
            // child breaks those helpers.
            auto* close = Layout::Button(root, "CloseButton", {-220, -480});
            auto* caption = close->transform().Find("Text")->gameObject().AddComponent<Selvora::Scripts::Ui::LocalizeText>();
            caption->SetLocalizeKey("Cancel");
            auto* panel = root.AddComponent<RecordingPanel>();
            panel->SetCloseButton(close);
            panel->SetEnterButton(Layout::Button(root, "EnterButton", {220, -480}));
            // Shares the position of the enter button, since the panel shows at most one of the
            // two at a time.
            panel->SetEmptyButton(Layout::Button(root, "EmptyButton", {220, -480}));
            panel->SetLocalizeTextClose(caption);
        });
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // Returns the panel before its start step, which leaves the caller free to set values and
    // flags first. The loaded template and the component are dereferenced unchecked, so the path
    // must be registered and the panel must sit on the root.
    RecordingPanel& Open() {
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(PanelPath), nullptr);
        return *object.GetComponent<RecordingPanel>();
    }
    static ui::Button& ButtonOf(RecordingPanel& panel, const char* name) {
        return *panel.transform().Find(name)->GetComponent<ui::Button>();
    }
    // Reads the text that is drawn, not the localize key, so "Cancel text" here means the key
    // "Cancel" was looked up.
    static std::string Caption(RecordingPanel& panel) {
        return panel.transform().Find("CloseButton/Text")->GetComponent<ui::RichText>()->text();
    }
    // True while the guard of the panel's own window is switched on.
    static bool Blocking(RecordingPanel& panel) {
        return panel.Window()->OverlayGuardService().IsEnableProperty().Value();
    }
};

TEST_F(PanelBaseTest, TheDisplayHookAtStartAndForEveryPush) {
    auto& unset = Open();
    auto& twice = Open();
    // Both values arrive before the start step, so the hook is expected once, with the later one.
    twice.ValueProperty.SetValue(std::make_shared<const std::string>("first"));
    twice.ValueProperty.SetValue(std::make_shared<const std::string>("second"));
    EXPECT_TRUE(unset.Shown.empty());  // nothing before the start step
    RunFrames(1);
    ASSERT_EQ(unset.Shown.size(), 1u);
    EXPECT_EQ(unset.Shown[0], nullptr);  // T's default
    ASSERT_EQ(twice.Shown.size(), 1u);
    EXPECT_EQ(*twice.Shown[0], "second");

    // The same pointer is set again: a plain SetValue sees no change and leaves the count at 1,
    // while the forced notification raises it to 2.
    const Value same = twice.ValueProperty.Value();
    twice.ValueProperty.SetValue(same);
    EXPECT_EQ(twice.Shown.size(), 1u);
    twice.ValueProperty.SetValueAndForceNotify(same);
    ASSERT_EQ(twice.Shown.size(), 2u);
    EXPECT_EQ(twice.Shown[1], same);
}

TEST_F(PanelBaseTest, TheEnterAndEmptyFlags) {
    struct Case {
        bool enter, empty;
        bool enterShown, emptyShown;
        const char* caption;
    };
    // The empty flag wins over enter for the right-hand button, and the caption follows enter
    // alone. With both flags on, the empty button shows, the enter button is hidden and the
    // caption stays "Cancel text".
    const Case cases[] = {
        {true, false, true, false, "Cancel text"},
        {false, false, false, false, "Ok text"},
        {true, true, false, true, "Cancel text"},
        {false, true, false, true, "Ok text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enter) + std::to_string(c.empty));
        auto& panel = Open();
        panel.IsEnableEnter.SetValue(c.enter);
        panel.IsEnableEmpty.SetValue(c.empty);
        RunFrames(1);
        EXPECT_EQ(ButtonOf(panel, "EnterButton").gameObject().activeSelf(), c.enterShown);
        EXPECT_EQ(ButtonOf(panel, "EmptyButton").gameObject().activeSelf(), c.emptyShown);
        EXPECT_EQ(Caption(panel), c.caption);
        panel.Dismiss();
    }
    // The "Ok" caption stays once enter is offered again; enter alone shows without the empty flag.
    auto& panel = Open();
    // The frame in between lets the start step apply "Ok". The later switch back to true is
    // checked without another frame, so the button must react at once.
    panel.IsEnableEnter.SetValue(false);
    RunFrames(1);
    panel.IsEnableEnter.SetValue(true);
    EXPECT_TRUE(ButtonOf(panel, "EnterButton").gameObject().activeSelf());
    EXPECT_EQ(Caption(panel), "Ok text");
}

TEST_F(PanelBaseTest, EmptyPlaysOkAndStaysOpen) {
    auto& panel = Open();
    panel.IsEnableEmpty.SetValue(true);
    int empties = 0;
    // The subscription has to be held in a variable, as it counts the clicks for the rest of the
    // test.
    auto subscription = panel.OnEmptyAsObservable().Subscribe([&](const rx::Unit&) { ++empties; });
    RunFrames(1);
    // Drops whatever opening the panel played, so that the first event left belongs to the click.
    audio_.Clear();
    ButtonOf(panel, "EmptyButton").onClick().Invoke();
    EXPECT_EQ(empties, 1);
    ASSERT_FALSE(audio_.Events().empty());
    EXPECT_EQ(audio_.Events().front().Clip, "se_ok");
    // The handle turns false once its object is destroyed, which lets the test ask about a window
    // that may be gone. One second is far longer than the 0.01 s a dismissed window lasts.
    const engine::Handle<engine::GameObject> window(panel.Window()->Window());
    RunFor(1);
    EXPECT_TRUE(window);
    EXPECT_TRUE(Blocking(panel));
}

// The owner's observer first, then the dismissal; the window goes 0.01 s later.
TEST_F(PanelBaseTest, CloseAndEnterTellTheOwnerThenDismiss) {
    for (const char* button : {"CloseButton", "EnterButton"}) {
        SCOPED_TRACE(button);
        auto& panel = Open();
        const auto value = std::make_shared<const std::string>("shown");
        panel.ValueProperty.SetValue(value);
        std::vector<std::string> journal;
        // Taken while the panel is alive, because after the dismissal the window can be asked for
        // only through this handle.
        const engine::Handle<engine::GameObject> window(panel.Window()->Window());
        rx::CompositeDisposable owner;
        // Records the guard's state at the moment of the call. "Blocking yes" therefore shows that
        // the owner hears of the close before the dismissal has released the guard.
        owner.Add(panel.OnCloseAsObservable().Subscribe([&](const rx::Unit&) {
            journal.push_back(std::string("close, blocking ") + (Blocking(panel) ? "yes" : "no"));
        }));
        // Compares pointers, not texts, so the owner must receive the very object that was set.
        owner.Add(panel.OnEnterAsObservable().Subscribe([&](const Value& entered) {
            journal.push_back(entered == value ? "enter with the value" : "enter with another value");
        }));
        owner.Add(panel.OnDismissAsObservable().Subscribe([&](const rx::Unit&) { journal.push_back("dismissed"); },
                                                          [&] { journal.push_back("completed"); }));
        RunFrames(1);
        ButtonOf(panel, button).onClick().Invoke();
        const std::string first = std::string(button) == "CloseButton" ? "close, blocking yes" : "enter with the value";
        // The whole journal is compared, so an extra call or another order fails. For the enter
        // button it reads "enter with the value", "dismissed", "completed".
        EXPECT_EQ(journal, (std::vector<std::string>{first, "dismissed", "completed"}));
        // Right after the click the panel can still be reached through its window, and its guard
        // is already off.
        EXPECT_FALSE(window->GetComponentInChildren<RecordingPanel>()->Window()->OverlayGuardService()
                         .IsEnableProperty()
                         .Value());
        EXPECT_TRUE(window);
        // A single frame is enough to pass the 0.01 s delay.
        RunFrames(1);
        EXPECT_FALSE(window);
    }
}

TEST_F(PanelBaseTest, TwoPanelsEachHaveTheirOwnWindowBlockerAndKey) {
    auto& lower = Open();
    auto& upper = Open();
    RunFrames(1);
    EXPECT_NE(lower.Window()->Window(), upper.Window()->Window());
    EXPECT_NE(lower.Window()->GuardKey(), upper.Window()->GuardKey());
    // The key is the panel's instance id in decimal, which keeps the guards of two open panels
    // apart.
    EXPECT_EQ(lower.Window()->GuardKey(), std::to_string(lower.gameObject().GetInstanceID()));
    // Opening puts the panel under a window made for it, so its parent is that window and not the
    // scene root.
    EXPECT_EQ(&lower.transform().parent()->gameObject(), lower.Window()->Window());
    EXPECT_EQ(lower.Window()->OverlayGuardService().OverlayCanvas()->SortingOrder(), 999);
    upper.Dismiss();
    upper.Dismiss();  // harmless
    // Dismissing the upper panel releases its own guard and leaves the lower one blocking.
    EXPECT_FALSE(Blocking(upper));
    EXPECT_TRUE(Blocking(lower));
}

// On at start exactly when the panel asks for it, off at dismissal either way.
TEST_F(PanelBaseTest, TheBackgroundBlur) {
    auto* blur = engine::GameObject::Create("Blur").AddComponent<scenario::ScreenBlurEffect>();
    for (const bool canBlur : {false, true}) {
        // Switched on again for each case, because the dismissal of the case before turned it off.
        blur->SetOn(true);
        auto& panel = Open();
        // Has to come before the first frame, since the start step is where the blur takes on this
        // setting.
        panel.SetCanBgBlur(canBlur);
        EXPECT_TRUE(blur->IsOn());  // the creation step leaves it
        RunFrames(1);
        EXPECT_EQ(blur->IsOn(), canBlur);
        panel.Dismiss();
        EXPECT_FALSE(blur->IsOn());
    }
}

TEST_F(PanelBaseTest, APanelDrawsWithThePopupCameraOfItsScreen) {
    auto& home = Open();
    const auto* homeCamera = Selvora::Scripts::Scene::Box::PopupContentsCameraBox::PopupContentsCamera();
    auto* canvas = home.Window()->Window()->GetComponent<ui::Canvas>();
    EXPECT_EQ(canvas->renderMode(), ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), homeCamera);
    // The menu brings its own popup camera, so the expected camera is asked for again and the home
    // panel is not touched after the move.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
    auto& menu = Open();
    EXPECT_NE(menu.Window()->Window()->GetComponent<ui::Canvas>()->worldCamera(), nullptr);
    EXPECT_EQ(menu.Window()->Window()->GetComponent<ui::Canvas>()->worldCamera(),
              Selvora::Scripts::Scene::Box::PopupContentsCameraBox::PopupContentsCamera());
}

}  // namespace
}  // namespace Content::Shell
