/*
 * Drives a debug menu and two kinds of avatar button the way a user would, by switching toggles
 * and invoking button clicks, and checks what reaches the scenario player, the face and the
 * animator. The first fixture boots a scene, builds the menu's widgets by hand, starts the player
 * on a small chapter text and then lets simulated time pass until the menu has built its character
 * list. From there a test acts, runs the clock a little further, and reads the player's event
 * record and parameters. The second fixture needs no menu: it makes one avatar object, and each
 * click creates a fresh labelled button to press. Both depend on the harness clock, since several
 * effects show only after frames have run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/debugmenu/SelvoraDebugContorller.h"
#include "devtools/debugmenu/SelvoraDebugMenuItem.h"
#include "devtools/debugmenu/SelvoraDebugExpressionButton.h"
#include "devtools/debugmenu/SelvoraDebugPoseButton.h"
#include "devtools/debugmenu/SelvoraDebugSelectItem.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/anim/Animator.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "tests/support/EngineHarness.h"

namespace {

namespace Flow = Dravo::Procedure::Scene;
using Menu = SelvoraDebugMenuItem::MenuType;

// Each entry pairs the name held in the player's parameter with the prefix of that character's
// episode labels. With "Pel" selected, chapter 2 and episode 3 give "Pelwin_Ep2-3". Tests pick
// items by position (0 is Lina, 2 is Dori, 4 is Pel), so reordering the list breaks them.
const std::vector<SelvoraData> kEntries{
    {"Lina", "KuwabeLina"}, {"Rumo", "TebisaRumo"}, {"Dori", "Dorimo"}, {"Mito", "SoraneMito"}, {"Pel", "Pelwin"}};

// The menu and the engine it drives live on one persistent object, so that moves reach the menu;
// each label waits on a line, so a jump leaves a scenario playing.
class SelvoraDebugContorllerTest : public qx::testing::EngineTest {
protected:
    // The order matters: the scene flow initializer and both scenes must be registered before Boot
    // loads the first one, and the menu must exist before time runs, or it would miss the first
    // navigation event.
    void SetUp() override {
        EngineTest::SetUp();
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &Flow::SceneFlow::Initialize);
        for (auto scene : {SceneInfo::SceneEnum::Selvora_Scenes_Scenario, SceneInfo::SceneEnum::Selvora_Scenes_Home})
            GetEngine().Scenes().Register(SceneInfo::SceneName(scene), [](engine::Scene) {});
        ASSERT_TRUE(GetEngine().Boot(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Scenario)));
        MakeMenu();
        BootEngine();
        RunFor(1.2);  // the first navigation event and the build a second later
    }

    void MakeMenu() {
        auto& root = engine::GameObject::Create("DebugRoot");
        // Move unloads the scene it leaves, while the fixture keeps raw pointers to this object's
        // children, so the whole tree has to outlive a scene change.
        root.DontDestroyOnLoad();
        play_ = engine::GameObject::Create("Engine", &root.transform()).AddComponent<scenario::PlayEngine>();
        gauge_ = &engine::GameObject::Create("SelvoraHeartGauge", &root.transform());

        SelvoraDebugContorller::Widgets w;
        auto button = [&root](const char* name) {
            return engine::GameObject::Create(name, &root.transform()).AddComponent<ui::Button>();
        };
        w.BtnOpen = button("BtnOpen");
        w.BtnClose = button("BtnClose");
        w.BtnDone = button("BtnDone");
        w.BtnHome = button("BtnHome");
        panel_ = w.DebugPanel = &engine::GameObject::Create("DebugPanel", &root.transform());
        w.ToggleGroup = panel_->AddComponent<ui::ToggleGroup>();
        // Lets the group stand with neither row chosen, which is how each test finds it before
        // Done switches one on.
        w.ToggleGroup->SetAllowSwitchOff(true);
        for (Menu menu : {Menu::Talk, Menu::Scenario}) {
            auto& object = engine::GameObject::Create(menu == Menu::Talk ? "Talk" : "Scenario", &panel_->transform());
            auto* toggle = object.AddComponent<ui::Toggle>();
            toggle->SetGroup(w.ToggleGroup);
            // Braced initializers are evaluated left to right, so the Chapter field is created
            // before the Episode field. Done relies on that order when it addresses the two input
            // fields as 0 and 1. The flag toggle stays out of the toggle group, so setting it does
            // not switch a row off.
            SelvoraDebugMenuItem::Widgets items{toggle, menu,
                                                engine::GameObject::Create("Chapter", &object.transform()).AddComponent<ui::InputField>(),
                                                engine::GameObject::Create("Episode", &object.transform()).AddComponent<ui::InputField>(),
                                                engine::GameObject::Create("Flag", &object.transform()).AddComponent<ui::Toggle>()};
            object.AddComponent<SelvoraDebugMenuItem>()->SetWidgets(items);
            (menu == Menu::Talk ? talk_ : scenario_) = object.GetComponent<SelvoraDebugMenuItem>();
            (menu == Menu::Talk ? talkToggle_ : scenarioToggle_) = toggle;
        }
        select_ = w.SelectParent = &engine::GameObject::Create("SelectParent", &panel_->transform());
        select_->AddComponent<ui::ToggleGroup>();
        // Run once for each character item. The text sits on a child object, which is where the
        // first test reads the names from.
        w.SelectItemTemplate = std::make_shared<const engine::Template>("SelectItem", [](engine::GameObject& item) {
            auto* label = engine::GameObject::Create("Name", &item.transform()).AddComponent<ui::Text>();
            item.AddComponent<SelvoraDebugSelectItem>()->SetWidgets(item.AddComponent<ui::Toggle>(), label);
        });
        // Looks the gauge up through the fixture at call time, so the fixture has to outlive any
        // call the menu makes.
        w.FindHeartGauge = [this] { return gauge_; };
        // No frame runs between adding the component and the two setters, so the menu has its
        // widgets and its five entries before its first update.
        menu_ = root.AddComponent<SelvoraDebugContorller>();
        menu_->SetWidgets(std::move(w));
        menu_->SetSelvoraesData(kEntries);
    }

    void BootEngine() {
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        // Columns are separated by tabs, so the four tabs after "Text" put the words in the fifth
        // column. The starred rows are the labels a jump can aim at. The parameter rows are the
        // starting state the tests count on: Lina is selected, so item 0 is on after the build,
        // and the flag is false, so a true value later can only have come from the menu.
        const std::string chapter =
            "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n"
            "*Game\nText\t\t\t\tin the club\n*Pelwin_Ep2-3\nText\t\t\t\tepisode\n"
            "#Params\nLabel\tType\tValue\tCount\nselected_character\tString\tLina\nIsSpReleased\tBool\tfalse\n";
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(chapter)));
        play_->BootFromExportData(scenarios, "");
        RunFrames(1);
    }

    // Gives the label of each jump since the player started, oldest first. The record isn't
    // cleared between steps, so a test with two jumps sees both.
    std::vector<std::string> Jumps() const {
        std::vector<std::string> jumps;
        for (const scenario::PlayEvent& e : play_->Record())
            if (e.What == scenario::PlayEvent::Kind::Jump) jumps.push_back(e.Text);
        return jumps;
    }
    std::string Selected() { return play_->GetParam().GetParameterString("selected_character"); }
    // Asks for the move the way the game does, through the navigator. The wait has to exceed the
    // one second between a navigation event and the menu's rebuild, or the caller would see the
    // old list.
    void Move(SceneInfo::SceneEnum scene) {
        Dravo::Di::DiExtends::GetManager<Flow::SceneFlow>(*this).NavigationService().Navigator().MoveNavigate.Execute(
            SceneInfo::SceneName(scene), lang::Object(), Flow::NavigateOption::UnloadThis);
        RunFor(1.5);
    }
    // Counts children not already marked for destruction, since a destroyed child can stay in the
    // list until the engine removes it.
    std::size_t LiveChildren(const engine::GameObject& parent) const {
        std::size_t count = 0;
        for (const auto& child : parent.children()) count += child->isDestroyPending() ? 0 : 1;
        return count;
    }
    // Fills in one row and presses Done. The values go in before the row's own toggle is switched
    // on, and the flag goes to each toggle under the row except that one, so passing false cannot
    // deselect the row. The short run lets the menu take up the selection before the click.
    void Done(SelvoraDebugMenuItem* item, ui::Toggle* toggle, const char* chapter, const char* episode, bool flag) {
        item->gameObject().GetComponentsInChildren<ui::InputField>(true)[0]->SetText(chapter);
        item->gameObject().GetComponentsInChildren<ui::InputField>(true)[1]->SetText(episode);
        for (auto* t : item->gameObject().GetComponentsInChildren<ui::Toggle>(true))
            if (t != toggle) t->SetIsOn(flag);
        toggle->SetIsOn(true);
        RunFor(0.2);
        engine::GameObject::Find("BtnDone")->GetComponent<ui::Button>()->onClick().Invoke();
    }

    scenario::PlayEngine* play_ = nullptr;
    SelvoraDebugContorller* menu_ = nullptr;
    engine::GameObject* panel_ = nullptr;
    engine::GameObject* select_ = nullptr;
    engine::GameObject* gauge_ = nullptr;
    SelvoraDebugMenuItem* talk_ = nullptr;
    SelvoraDebugMenuItem* scenario_ = nullptr;
    ui::Toggle* talkToggle_ = nullptr;
    ui::Toggle* scenarioToggle_ = nullptr;
};

TEST_F(SelvoraDebugContorllerTest, TheBuildShowsTheCurrentCharacterWithoutJumping) {
    const auto items = menu_->SelectItems();
    ASSERT_EQ(items.size(), 5u);
    std::vector<std::string> names;
    for (auto* item : items) names.push_back(item->gameObject().GetComponentInChildren<ui::Text>()->text());
    EXPECT_THAT(names, ::testing::ElementsAre("Lina", "Rumo", "Dori", "Mito", "Pel"));
    EXPECT_TRUE(items[0]->Toggle()->isOn());
    // Gives a delayed jump time to appear, since an empty record right after the build would prove
    // little.
    RunFor(1);
    EXPECT_TRUE(Jumps().empty());
}

TEST_F(SelvoraDebugContorllerTest, ACharacterSwitchJumpsToTheClubWithTheNewName) {
    // Item 2 is Dori. The jump goes to "Game" whoever is chosen; only the parameter carries the
    // name.
    menu_->SelectItems()[2]->Toggle()->SetIsOn(true);
    RunFor(0.3);
    EXPECT_EQ(Selected(), "Dori");
    EXPECT_THAT(Jumps(), ::testing::ElementsAre("Game"));
}

TEST_F(SelvoraDebugContorllerTest, DoneOnAScenarioItemJumpsToTheEpisodeWithItsFlag) {
    // Writes the parameter directly instead of using the character item, which would add a "Game"
    // jump to the record.
    play_->GetParam().SetParameterString("selected_character", "Pel");
    // The panel is opened first so that finding it closed at the end shows that Done closed it.
    panel_->SetActive(true);
    Done(scenario_, scenarioToggle_, "2", "3", true);
    EXPECT_TRUE(play_->GetParam().GetParameterBoolean("IsSpReleased"));
    EXPECT_THAT(Jumps(), ::testing::ElementsAre("Pelwin_Ep2-3"));
    EXPECT_TRUE(LogContains("Engine.JumpScenario:Pelwin_Ep2-3"));
    EXPECT_FALSE(panel_->activeSelf());
}

// Both refusals leave the flag parameter alone although the row's flag is on, so the menu has to
// decide whether a jump is possible before it writes anything. The panel also stays open, unlike
// after a successful Done.
TEST_F(SelvoraDebugContorllerTest, DoneOnATalkItemOrForAnUnknownCharacterDoesNothing) {
    panel_->SetActive(true);
    Done(talk_, talkToggle_, "2", "3", true);
    EXPECT_FALSE(play_->GetParam().GetParameterBoolean("IsSpReleased"));
    // Matches no entry in kEntries, so there is no prefix to build an episode label from.
    play_->GetParam().SetParameterString("selected_character", "Nobody");
    Done(scenario_, scenarioToggle_, "2", "3", true);
    EXPECT_FALSE(play_->GetParam().GetParameterBoolean("IsSpReleased"));
    EXPECT_TRUE(Jumps().empty());
    EXPECT_TRUE(panel_->activeSelf());
}

TEST_F(SelvoraDebugContorllerTest, LeavingTheScenarioSceneHidesTheMenuAndClearsThePlayer) {
    play_->JumpScenario("Game");
    RunFrames(2);
    // The "Game" label waits on its line, so the player is still busy here. Without this check the
    // later IsEndScenario would pass even if leaving the scene cleared nothing.
    ASSERT_FALSE(play_->IsEndScenario());
    // Looked up while the button is still showing and kept, because the test has to inspect it
    // after the move has hidden it.
    auto* open = engine::GameObject::Find("BtnOpen");
    ASSERT_NE(open, nullptr);
    open->GetComponent<ui::Button>()->onClick().Invoke();
    ASSERT_TRUE(panel_->activeSelf());

    Move(SceneInfo::SceneEnum::Selvora_Scenes_Home);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_TRUE(play_->IsEndScenario());
    EXPECT_FALSE(gauge_->activeSelf());
}

// Mended: each navigation event's build takes the one before it down.
TEST_F(SelvoraDebugContorllerTest, LaterNavigationsLeaveOneBuild) {
    // With the build from SetUp, these two moves make three navigation events in all.
    Move(SceneInfo::SceneEnum::Selvora_Scenes_Home);
    Move(SceneInfo::SceneEnum::Selvora_Scenes_Scenario);
    EXPECT_EQ(menu_->SelectItems().size(), 5u);
    // Checks the objects as well as the menu's own list: a build left standing would add five more
    // children here even if SelectItems reported five.
    EXPECT_EQ(LiveChildren(*select_), 5u);
    menu_->SelectItems()[4]->Toggle()->SetIsOn(true);
    RunFor(0.3);
    // One entry means one listener answered the toggle; leftovers of earlier builds would repeat
    // the jump.
    EXPECT_THAT(Jumps(), ::testing::ElementsAre("Game"));
    play_->GetParam().SetParameterString("selected_character", "Pel");
    panel_->SetActive(true);
    Done(scenario_, scenarioToggle_, "2", "3", false);
    EXPECT_THAT(Jumps(), ::testing::ElementsAre("Game", "Pelwin_Ep2-3"));
}

// The avatar: a face of three clips and an animator whose controller lists the clip "Wave".
class AvatarButtonsTest : public qx::testing::EngineTest {
protected:
    // Builds the avatar after the scene is up, then runs a frame so the animator has taken up its
    // controller before a button is pressed.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(GetEngine().Boot(RegisterScene("Scenario")));
        RunFrames(1);
        auto& avatarObject = engine::GameObject::Create("Avatar");
        face_ = avatarObject.AddComponent<avatar::BlendShapeProxy>();
        // The order of these three clips is the order of the weights the expression test compares:
        // Fun, Angry, Surprised.
        face_->AddClip(avatar::BlendShapePreset::Fun);
        face_->AddClip(avatar::BlendShapePreset::Angry);
        face_->AddClip("Surprised");
        animator_ = avatarObject.AddComponent<anim::Animator>();
        auto controller = std::make_shared<anim::AnimatorController>();
        anim::AnimatorControllerLayer layer;
        layer.StateMachine.Name = layer.Name;
        for (const char* name : {"Idle", "Wave"}) {
            anim::AnimatorState state;
            state.Name = name;
            layer.StateMachine.States.push_back(state);
        }
        // The default state is given by its path, the layer's name and then the state's, whereas
        // the states themselves carry the bare name.
        layer.DefaultState = "Base Layer.Idle";
        controller->Layers.push_back(layer);
        // Kept in the fixture so that tests can read its legacy flag, even after the avatar that
        // used it is gone.
        wave_ = std::make_shared<anim::AnimationClip>(anim::AnimationClip{"Wave"});
        controller->animationClips = {std::make_shared<anim::AnimationClip>(anim::AnimationClip{"Idle"}), wave_};
        animator_->SetController(controller);
        RunFrames(1);
    }
    // The label is what tells the button which expression or pose to apply. The tested component
    // is added last, when the Button and the Text it works with are already in place, and the
    // click is handled inside Invoke.
    template <class ButtonType>
    void Click(const std::string& label) {
        auto& object = engine::GameObject::Create(label + "Button");
        object.AddComponent<ui::Button>();
        engine::GameObject::Create("Label", &object.transform()).AddComponent<ui::Text>()->SetText(label);
        object.AddComponent<ButtonType>();
        object.GetComponent<ui::Button>()->onClick().Invoke();
    }

    avatar::BlendShapeProxy* face_ = nullptr;
    anim::Animator* animator_ = nullptr;
    std::shared_ptr<anim::AnimationClip> wave_;
};

// Starts with Fun at 0.7 and Surprised at 0.4, so the expected 0, 1, 0 shows both that old weights
// are cleared and that Angry is set after the clearing. One preset and one named key are used to
// cover both kinds.
TEST_F(AvatarButtonsTest, AnExpressionButtonZeroesEveryKeyThenSetsItsOwn) {
    face_->ImmediatelySetValue(avatar::ShapeKey::FromPreset(avatar::BlendShapePreset::Fun), 0.7f);
    face_->ImmediatelySetValue(avatar::ShapeKey::FromName("Surprised"), 0.4f);
    Click<SelvoraDebugExpressionButton>("Angry");
    std::vector<float> weights;
    for (const auto& clip : face_->Clips()) weights.push_back(clip.Weight);
    EXPECT_THAT(weights, ::testing::ElementsAre(0.0f, 1.0f, 0.0f));
}

TEST_F(AvatarButtonsTest, APoseButtonCrossFadesOverAQuarterSecondOfFixedTime) {
    Click<SelvoraDebugPoseButton>("Wave");
    // The button marks the clip it found as legacy, which the next test uses as a sign that a clip
    // was touched.
    EXPECT_TRUE(wave_->legacy);
    ASSERT_TRUE(animator_->lastCrossFade().has_value());
    EXPECT_EQ(animator_->lastCrossFade()->StateName, "Wave");
    EXPECT_FLOAT_EQ(animator_->lastCrossFade()->FixedTransitionDuration, 0.25f);
    RunFrames(1);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
}

TEST_F(AvatarButtonsTest, APoseWithoutItsClipOrWithoutAnAvatarDoesNothing) {
    Click<SelvoraDebugPoseButton>("Dance");
    EXPECT_FALSE(animator_->lastCrossFade().has_value());
    // Destroyed at once, so the next click already finds no avatar. From here face_ and animator_
    // point at dead objects, and only wave_, which shares ownership of its clip, may still be
    // read.
    engine::DestroyImmediate(&face_->gameObject());
    Click<SelvoraDebugPoseButton>("Wave");
    EXPECT_FALSE(wave_->legacy);
}

}  // namespace
