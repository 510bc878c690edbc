#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/minigames/puzzle/PuzzleScene.h"
#include "content/minigames/tap/TapGame.h"
#include "content/club/Staff.h"
#include "content/story/ClubScenes.h"
#include "content/shell/town/Town.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/dialog/screens/YesNo.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/SdActor.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserWorkData.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/shell/mission/MissionScene.h"
#include "game/kit/panels/Footer.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "game/kit/scenario/ScenarioComponent.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/AddUserRequest.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/assets/CatalogSettings.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/shell/StandinShellFixture.h"
#include "tools/standin/routes/Rules.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Scenario::CustomCommandManager;
using Selvora::Scripts::Scenario::ScenarioComponent;
using Selvora::Scripts::Scenario::ScenarioManager;
using S = SceneInfo::SceneEnum;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;
namespace Db = Selvora::VxModule::Database;

// A tutorial step on the real screens: "SetScene" moves to the screen and closes it to taps,
// "TapTarget" opens the one target. A second wait that nothing on these screens ends follows,
// so a first wait that ended twice would let "beyond" show.
std::string Chapter(const std::string& scene, const std::string& target, const std::string& more = "") {
    // The text is a tab-separated sheet. Four tabs after a Text command skip Arg1 to Arg3, so
    // "after" lands in the Text column and "Next" in PageCtrl, which lets the scenario run on to
    // the second TapTarget with no tap to read the line. `more` is put in front of "#Params", so
    // labels passed in it still belong to the Tutorial sheet.
    return "#Chapter\tTutorial\n"
           "#Sheet\tTutorial\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\tExpression\tPose\n"
           "*Go\nSetScene\tTutorial_Step\t" +
           scene + "\nTapTarget\t" + target +
           "\nText\t\t\t\tafter\tNext\nTapTarget\tPuzzleResultScene\nText\t\t\t\tbeyond\tNext\nEndScenario\n"
           "*Game\nEndScenario\n" +
           more +
           "#Params\nLabel\tType\tValue\tCount\nMaxActionCount\tInt\t5\nActionCount\tInt\t0\n"
           "player_name\tString\t\nScenarioStart\tBool\tfalse\nselected_character\tString\t\n"
           "IsTutorialCompleted\tBool\tfalse\n";
}

ScenarioManager& Host() { return Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr); }

// The screens of the tutorial against the stand-in, with the scenario host's objects as the
// scenario content lays them out: the engine with the game's registrar, and the scenario UI
// canvas whose "InputManager" catches taps while a scenario plays.
class TapTargetsOnScreensTest : public StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        Content::Club::RegisterStaffScenes(engine);
        Content::Town::Register(engine);
        Content::Scenario::ClubScenes::Register(engine);
        Content::MiniGames::Tap::RegisterTapGame(engine);
        Content::MiniGames::Puzzle::Register(engine);
    }
    void SetUp() override {
        StandinShellFixture::SetUp();
        // PlayerPrefs is not part of the engine's scene objects, so a count left by an earlier
        // test could still be there.
        engine::PlayerPrefs::DeleteKey(Selvora::Scripts::Settings::PrefKey::ActionCount);
        // The event system, the engine and the scenario UI are marked DontDestroyOnLoad because
        // PlayStep changes the scene while the chapter is running. Without it the first SetScene
        // would take away the objects that play the step.
        auto& events = engine::GameObject::Create("EventSystem");
        events_ = events.AddComponent<ui::EventSystem>();
        events.DontDestroyOnLoad();

        auto& engines = engine::GameObject::Create("Engines");
        engines.DontDestroyOnLoad();
        play = engines.AddComponent<scenario::PlayEngine>();
        // A pointer takes no taps of its own: it lies over the target.
        engines.AddComponent<CustomCommandManager>()->_tutorialTapTarget =
            std::make_shared<const engine::Template>("UI/Tutorial/TapTarget", [](engine::GameObject& root) {
                root.AddComponent<ui::RectTransform>()->SetSizeDelta({120, 120});
                root.AddComponent<ui::Image>()->SetRaycastTarget(false);
            });
        scenarioUi = &engine::GameObject::Create("Ui");
        scenarioUi->DontDestroyOnLoad();
        // The high sorting order lifts the scenario UI over canvases of a lower order. Its
        // "InputManager" child is stretched over the whole canvas with a fully transparent image,
        // so it is unseen and yet gets a tap before the screen below. A step that wants the screen
        // tapped has to switch that object off.
        scenarioUi->AddComponent<ui::Canvas>()->SetSortingOrder(50);
        scenarioUi->AddComponent<ui::GraphicRaycaster>();
        input = &engine::GameObject::Create(scenario::ScenarioInput::ObjectName, &scenarioUi->transform());
        input->AddComponent<ui::RectTransform>()->Stretch();
        input->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0});
        input->AddComponent<scenario::ScenarioInput>()->SetEngine(*play);
        Host().GetScenarioEngine().SetScenarioComponent(
            std::make_shared<ScenarioComponent>(nullptr, &engines, nullptr, nullptr, scenarioUi));
    }
    void TearDown() override {
        // The manager is reached through the container and the component it was given points at
        // this fixture's objects. It is unhooked before the base tears the engine down, so that
        // nothing keeps pointing at them.
        Host().GetScenarioEngine().SetScenarioComponent(nullptr);
        StandinShellFixture::TearDown();
    }

    // The client's tutorial flag, on the profile the stand-in holds.
    void ClientFlag(std::int32_t flag) {
        // `auto` makes a copy of the profile, so the new flag goes to the client and the server
        // keeps its own. Tests that need the server's flag changed have to write to the world
        // themselves.
        std::string profile;
        Server().WithWorld([&](qx::standin::World& world) {
            auto copy = world.Find(SampleId)->Profile();
            copy["TutorialFlg"] = flag;
            profile = boost::json::serialize(copy);
        });
        User().Set(Db::Users::UserData(Parse(profile)));
    }
    // Plays the step; runs until the screen has arrived and the scenario waits at the tap target.
    void PlayStep(S scene, const std::string& target, const std::string& more = "") {
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(
            scenario::ChapterData::Parse(Chapter(SceneInfo::SceneName(scene), target, more))));
        // Booting replaces the chapter but the engine's record goes on. A test that plays two
        // steps therefore finds the first step's lines still counted by Times.
        play->BootFromExportData(scenarios, "");
        RunFrames(2);
        // Taken before the jump, because the wait below looks for a further arrival and not for a
        // scene name. That also works when the step moves to the scene already on screen, as the
        // OpenAkibaMenus test does: the name would match at once, before the reload had happened.
        const int before = arrivals_;
        play->JumpScenario("Go");
        Until([&] { return arrivals_ > before; });
        // The move's own 0.1 s and a frame, then the step's first poll 0.1 s after it began.
        RunFor(0.25);
    }

    // The sample player's selected character with every material of the costume its current
    // story step releases, and the costume not held: the atelier offers it to be made.
    void CostumeToMake() {
        // The client's characters are brought in line with the server first, since the selected
        // character and its costume are worked out from the client's data. The ASSERTs leave this
        // function alone, not the test, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        boost::json::object answer;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& data = world.Find(SampleId)->data;
            answer["UserCharacters"] = data.at("UserCharacters");
        });
        User().SetUserCharacterData(
            std::make_shared<const Db::Users::UserCharacterData>(Parse(boost::json::serialize(answer))));
        const auto character = NuvelaData::SelectedUserCharacterData();
        ASSERT_TRUE(character);
        const auto costume = NuvelaExtensions::CurrentEpisodeAvatar(*character);
        ASSERT_TRUE(costume);
        boost::json::array items;
        // Each material is given in just the amount the costume asks for.
        for (const auto& material : NuvelaExtensions::Materials(*costume))
            items.push_back(
                {{"UserID", SampleId}, {"ItemID", material->ItemID()}, {"Value", material->Value()}});
        // The same items and the same empty list of held costumes go to both sides: the client
        // decides whether the make button is offered, the server whether the request is granted.
        Server().WithWorld([&](qx::standin::World& world) {
            auto& data = world.Find(SampleId)->data;
            data["UserItems"] = items;
            data["UserProssessionAvatars"] = boost::json::array{};
        });
        const auto root = Parse(boost::json::serialize(
            boost::json::object{{"UserItems", items}, {"UserProssessionAvatars", boost::json::array{}}}));
        User().SetUserItemData(std::make_shared<const Db::Users::UserItemData>(root));
        User().SetUserProssessionAvatarData(
            std::make_shared<const Db::Users::UserProssessionAvatarData>(root));
    }

    static engine::GameObject* Pointer() { return engine::GameObject::Find("TapTarget"); }
    // A count, not a yes or no, so that a step which opened its pointer twice is noticed. A
    // pointer already marked for destruction can still be found for a moment and is not counted.
    static int Pointers() {
        int count = 0;
        for (auto* transform : engine::FindObjectsOfType<engine::Transform>())
            count +=
                transform->gameObject().name() == "TapTarget" && !transform->gameObject().isDestroyPending();
        return count;
    }
    bool Shown(const std::string& line) const { return Times(line) > 0; }
    // Counts over the whole record since the engine was made, not since the last step. "after"
    // seen twice can thus mean one wait that ended twice or two steps that ended once each; the
    // test has to know which.
    int Times(const std::string& line) const {
        int count = 0;
        for (const auto& e : play->Record())
            count += e.What == scenario::PlayEvent::Kind::Text && e.Text == line;
        return count;
    }
    int OkPlayed() const {
        int count = 0;
        for (const auto& event : audio_.Events())
            count += event.Kind == audio::AudioEventKind::Play && event.Clip == "se_ok";
        return count;
    }
    // The walk starts at `child` itself, so an object counts as lying under itself. That is what
    // leaves the target's own graphic and button out of the two lists below.
    static bool Under(const engine::Transform& child, const engine::Transform& root) {
        for (const engine::Transform* at = &child; at != nullptr; at = at->parent())
            if (at == &root) return true;
        return false;
    }
    // The graphics that take taps now, other than those under `target`.
    static std::vector<std::string> TouchableOutside(const engine::GameObject& target) {
        // Reads the raycast flag alone, so a graphic hidden behind another is still named. This is
        // the stricter of the two checks: it shows that the step closed the rest of the screen,
        // not that something merely covers it.
        std::vector<std::string> names;
        for (ui::Graphic* graphic : engine::FindObjectsOfType<ui::Graphic>())
            if (graphic->raycastTarget() && !Under(graphic->transform(), target.transform()))
                names.push_back(graphic->gameObject().name());
        return names;
    }
    // The selectables outside `target` that a finger would reach now.
    std::vector<std::string> ReachableOutside(const engine::GameObject& target) const {
        // Sends a probe at each selectable through the event system, which takes account of what
        // lies on top. It names what a player could really press, including a selectable whose tap
        // would arrive through a child graphic.
        std::vector<std::string> names;
        for (ui::Selectable* selectable : engine::FindObjectsOfType<ui::Selectable>())
            if (!Under(selectable->transform(), target.transform()) &&
                events_->Probe(selectable->gameObject()).reached())
                names.push_back(selectable->gameObject().name());
        return names;
    }
    std::string ActiveScene() { return GetEngine().Scenes().GetActiveScene().path(); }

    ui::EventSystem* events_ = nullptr;
    scenario::PlayEngine* play = nullptr;
    engine::GameObject* scenarioUi = nullptr;
    engine::GameObject* input = nullptr;
};

// Where a target lives on its screen: the object is looked up by this path below the screen's
// root object (or below the footer), not by the name the command searches for.
struct TargetCase {
    // The name the TapTarget command is given, which may differ from the object's own:
    // "EnterCosBase" is "btnEnter" on its screen. It also becomes the test's name, so it must be
    // unique and made of characters a test name allows.
    const char* target;
    S scene;
    std::int32_t flag;  // the tutorial's step on that screen
    const char* root;   // nullptr: the footer
    const char* path;
    // True when the step takes the screen's own click handling off and answers the tap itself with
    // the Ok sound; then `ownCall` is null and `ownMove` is the same scene.
    bool escape;
    // True when the pointer is moved under the scenario UI, false when it stays a child of the
    // target.
    bool reset;
    // Sets the sign of the pointer's vertical scale: 0.75 upright, -0.75 mirrored.
    bool upper;
    // The offset as the step gives it, in the target's local units. With `reset` it takes effect
    // twice, see the expected position in the test.
    float offsetY;
    bool ends;            // the wait ends, at the tap or at the screen's visible result
    const char* ownCall;  // the call the screen's own handling sends at the tap (kept targets)
    S ownMove;            // the screen after the tap: where that handling goes, else the same one
    bool costumeToMake;
};

// GoogleTest finds this by argument-dependent lookup and prints the target's name for a failing
// case instead of the struct's bytes.
void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.target; }

class TapTargetsOnScreens : public TapTargetsOnScreensTest,
                            public ::testing::WithParamInterface<TargetCase> {};

// Looks at the step in three stages. Before the tap the pointer's parent, scale and place are
// compared and the target must be the one thing that can be touched. The tap then goes through the
// event system, so it fails if anything covers the target. After it the escaped targets must stay
// on their screen, while the kept ones must send their call and go where the screen's handling
// leads.
TEST_P(TapTargetsOnScreens, TheTargetOfTheRealScreenIsTheOnlyThingToTap) {
    const TargetCase& c = GetParam();
    ClientFlag(c.flag);
    if (c.costumeToMake) {
        ASSERT_NO_FATAL_FAILURE(CostumeToMake());
    }
    PlayStep(c.scene, c.target);
    ASSERT_EQ(ActiveScene(), SceneInfo::SceneName(c.scene));
    engine::Transform* rootTransform = nullptr;
    if (c.root != nullptr) {
        engine::GameObject* root = engine::GameObject::Find(c.root);
        ASSERT_NE(root, nullptr) << c.root;
        rootTransform = &root->transform();
    } else {
        auto* footer = engine::FindObjectOfType<Selvora::Scripts::Ui::Footer>();
        ASSERT_NE(footer, nullptr) << "the screen has a footer";
        rootTransform = &footer->transform();
    }
    engine::Transform* found = rootTransform->Find(c.path);
    ASSERT_NE(found, nullptr) << c.path;
    engine::GameObject& target = found->gameObject();
    const bool tab = c.root == nullptr;

    ASSERT_EQ(Pointers(), 1) << "the target is open";
    engine::Transform& pointer = Pointer()->transform();
    EXPECT_EQ(pointer.parent(), c.reset ? &scenarioUi->transform() : &target.transform());
    EXPECT_FLOAT_EQ(pointer.localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(pointer.localScale().y, c.upper ? 0.75f : -0.75f);
    EXPECT_FLOAT_EQ(pointer.localScale().z, 0.75f);
    // With "FellowButton" the offset -72 is applied twice, so the pointer lies at local y -144;
    // "FooterAkiba" is not re-parented and lies at 200. The expectation goes through the target's
    // own transform into world space, so it holds whichever parent the pointer has now.
    const float localY = c.reset ? 2 * c.offsetY : c.offsetY;
    const engine::Vector3 expected = target.transform().TransformPoint({0, localY, 0});
    EXPECT_NEAR(pointer.position().x, expected.x, 1e-3);
    EXPECT_NEAR(pointer.position().y, expected.y, 1e-3) << "the world position is kept";
    EXPECT_FALSE(input->activeSelf()) << "a tap does not advance the text";
    EXPECT_EQ(TouchableOutside(target), std::vector<std::string>{});
    EXPECT_EQ(ReachableOutside(target), std::vector<std::string>{});
    const ui::TapResult probe = events_->Probe(target);
    EXPECT_TRUE(probe.reached()) << probe.Describe();
    EXPECT_FALSE(Shown("after"));

    // Sounds and calls may have come before the tap, so both are compared with a count taken here.
    // A case without an own call has no path to look up and starts at 0.
    const int okBefore = OkPlayed();
    const auto called = c.ownCall != nullptr ? LogAt(c.ownCall).size() : 0;
    const ui::TapResult tapped = events_->Tap(target);
    ASSERT_TRUE(tapped.reached()) << tapped.Describe();
    RunFrames(3);
    EXPECT_EQ(Pointers(), 0);
    if (tab) {
        EXPECT_TRUE(target.GetComponent<ui::Toggle>()->isOn());
    }
    // An escaped target is checked by what does not happen. If the screen's handler were still
    // attached, a second Ok could sound and the scene would change within the 2 s, while `ownMove`
    // names the scene the step started on.
    if (c.escape) {
        EXPECT_EQ(OkPlayed(), okBefore + 1) << "the step's own Ok, and no sound of the screen's handling";
        RunFor(2);
        EXPECT_EQ(ActiveScene(), SceneInfo::SceneName(c.ownMove)) << "the screen's own move was taken off";
        EXPECT_TRUE(input->activeSelf());
    } else {
        // Three frames after the tap the kept targets differ. "AvatarCreate" must still be
        // waiting, as its step ends when the costume's result is on screen. "EnterCosBase" must
        // not be waiting, since entering clears the scenario; its "after" line is therefore
        // expected 0 times below.
        EXPECT_EQ(play->IsWaitingCustomInput(), c.ends) << "waiting for the screen, or cleared";
        // The screen goes on with its own handling.
        UntilAnswered(c.ownCall, called + 1);
        EXPECT_EQ(LogAt(c.ownCall).size(), called + 1);
        const std::string next = SceneInfo::SceneName(c.ownMove);
        Until([&] { return ActiveScene() == next; });
        EXPECT_EQ(ActiveScene(), next);
    }
    // Extra time in which a second end of the wait would show itself as "beyond".
    RunFor(2);
    EXPECT_EQ(Times("after"), c.ends ? 1 : 0);
    EXPECT_FALSE(Shown("beyond")) << "the wait ended once";
}

// Flags: 1 in the town before the patrol; 3 on the missions; 10 before the club base; 16 before
// the costume; 17 before home. (escape, re-parent, upright, offset) as the step opens each target;
// the escaped ones stay on their screen.
INSTANTIATE_TEST_SUITE_P(
    Targets, TapTargetsOnScreens,
    ::testing::Values(
        TargetCase{"FellowButton", S::Selvora_Scenes_Akiba, 1, "AkibaScene", "Menus/FellowButton", true, true,
                   true, -72, true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"AtelierButton", S::Selvora_Scenes_Akiba, 1, "AkibaScene", "Menus/AtelierButton", true,
                   true, true, -72, true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"PatrolButton", S::Selvora_Scenes_Akiba, 1, "AkibaScene", "Menus/PatrolButton", true, true,
                   true, -72, true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"WorkButton", S::Selvora_Scenes_Akiba, 1, "AkibaScene", "Menus/WorkButton", true, true,
                   true, -72, true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"PuzzleButton", S::Selvora_Scenes_Akiba, 1, "AkibaScene", "Menus/PuzzleButton", true, true,
                   true, -72, true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"CosBaseButton", S::Selvora_Scenes_Akiba, 10, "AkibaScene", "Menus/CosBaseButton", true,
                   true, true, -72, true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"BackButton", S::Selvora_Scenes_Mission, 3, "MissionScene", "BackButtonBar/BackButton",
                   true, true, false, 0, true, nullptr, S::Selvora_Scenes_Mission, false},
        TargetCase{"FooterAkiba", S::Selvora_Scenes_Mission, 3, nullptr, "Tabs/Akiba", true, false, false,
                   200, true, nullptr, S::Selvora_Scenes_Mission, false},
        TargetCase{"FooterHome", S::Selvora_Scenes_Akiba, 17, nullptr, "Tabs/Home", true, false, false, 200,
                   true, nullptr, S::Selvora_Scenes_Akiba, false},
        TargetCase{"EnterCosBase", S::Selvora_Scenes_CosBase, 10, "CosBaseScene", "btnEnter", false, true,
                   true, 0, false, "api/clubs/enter_shop", S::Selvora_Scenes_Scenario, false},
        TargetCase{"AvatarCreate", S::Selvora_Scenes_Atelier, 16, "AtelierScene", "AtelierDetail/btnDone",
                   false, false, true, 0, true, "api/avatars/creating", S::Selvora_Scenes_Atelier, true}),
    [](const auto& info) { return std::string(info.param.target); });

// The tapping game's fever button: opened upright over it, the step ends at its click, and the
// button's own handling opens the item confirmation.
TEST_F(TapTargetsOnScreensTest, CallButtonOnTheTappingGameEndsAtTheFeverButtonsClick) {
    ClientFlag(5);
    PlayStep(S::Selvora_Scenes_TapGame, "CallButton");
    ASSERT_EQ(ActiveScene(), SceneInfo::SceneName(S::Selvora_Scenes_TapGame));
    // Found by its path, because the button is called "btnCalling" on the screen while the command
    // asks for "CallButton".
    engine::GameObject* calling = engine::GameObject::Find("TapGameScene/NormalFrame/btnCalling");
    ASSERT_NE(calling, nullptr);
    ASSERT_EQ(Pointers(), 1);
    EXPECT_EQ(Pointer()->transform().parent(), &scenarioUi->transform());
    EXPECT_FLOAT_EQ(Pointer()->transform().localScale().y, 0.75f);
    EXPECT_EQ(ReachableOutside(*calling), std::vector<std::string>{});
    const ui::TapResult tapped = events_->Tap(*calling);
    ASSERT_TRUE(tapped.reached()) << tapped.Describe();
    RunFor(1);
    EXPECT_EQ(Pointers(), 0);
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
    // Proof that the button's own click handling ran as well as the step's: the confirmation
    // belongs to the game, not to the scenario.
    EXPECT_NE(engine::GameObject::Find("Button_Yes"), nullptr) << "the fever item's confirmation";
}

// The walkers on screen when the step starts are the ones to clear; a walker that comes later
// need not be.
TEST_F(TapTargetsOnScreensTest, TapEnemiesOnTheTappingGameEndsWhenTheWalkersPresentAreGone) {
    ClientFlag(5);
    PlayStep(S::Selvora_Scenes_TapGame, "TapEnemies");
    auto* factory = engine::FindObjectOfType<Selvora::Scripts::TapGame::ActorFactoryModule>();
    ASSERT_NE(factory, nullptr);
    // A snapshot of the walkers present once the step is waiting, taken before any tap. At least
    // two are needed so that one can be left standing for the middle check.
    const auto walkers = factory->SdActors();
    ASSERT_GE(walkers.size(), 2u) << "the catch-up fills the screen";
    EXPECT_EQ(walkers.front()->gameObject().name(), "SdActor(Clone)");
    EXPECT_FALSE(input->activeSelf());
    // Walkers are not tapped through the event system here. The reporter is called directly, and
    // the touch count is set to 1 before the press and 0 before the release so that the input
    // state agrees with the finger being down and then up.
    auto tap = [](Selvora::Scripts::TapGame::SdActor& walker) {
        auto* reporter = walker.gameObject().GetComponent<Selvora::Scripts::TapGame::SelectedReporter>();
        ui::PointerEventData data;
        engine::Input::Current().SetTouchCount(1);
        reporter->OnPointerDown(data);
        engine::Input::Current().SetTouchCount(0);
        reporter->OnPointerUp(data);
    };
    // Leaves the last walker out: with four walkers, indexes 0 to 2 are tapped and 3 remains.
    // Written as i + 1 < size so that nothing would wrap around on an unsigned zero.
    for (std::size_t i = 0; i + 1 < walkers.size(); ++i) tap(*walkers[i]);
    RunFor(2);
    EXPECT_TRUE(play->IsWaitingCustomInput()) << "one walker of the start is left";
    tap(*walkers.back());
    RunFor(2);
    EXPECT_TRUE(input->activeSelf());
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
}

// The player is already on home, so the Home tab is on and a tap would bring no change to wait
// for. The step has to end without one: the Ok sound is counted from the test's start, the input
// is given back and the scene stays.
TEST_F(TapTargetsOnScreensTest, FooterHomeOnHomeEndsAtOnceWithOk) {
    PlayStep(S::Selvora_Scenes_Home, "FooterHome");
    ASSERT_EQ(ActiveScene(), SceneInfo::SceneName(S::Selvora_Scenes_Home));
    auto* footer = engine::FindObjectOfType<Selvora::Scripts::Ui::Footer>();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->transform().Find("Tabs/Home")->GetComponent<ui::Toggle>()->isOn())
        << "the footer marked it";
    RunFrames(2);
    EXPECT_EQ(Pointers(), 0);
    EXPECT_EQ(OkPlayed(), 1) << "without a tap";
    EXPECT_TRUE(input->activeSelf());
    RunFor(2);
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
    EXPECT_EQ(ActiveScene(), SceneInfo::SceneName(S::Selvora_Scenes_Home));
}

TEST_F(TapTargetsOnScreensTest, OpenAkibaMenusShowsTheHiddenMenusAndLeavesThemClosedToTaps) {
    // Flag 0 keeps the six menus hidden. The town is loaded once by hand to show that state, and
    // PlayStep then loads it again through the chapter's SetScene.
    ClientFlag(0);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
    RunFrames(2);
    // Find by name passes over inactive objects, so null here means hidden and not absent. The
    // loop below goes through the parent's transform instead, which is how it can tell a missing
    // button from one left switched off.
    EXPECT_EQ(engine::GameObject::Find("PatrolButton"), nullptr) << "hidden before the tutorial has begun";
    PlayStep(S::Selvora_Scenes_Akiba, "OpenAkibaMenus");
    RunFrames(2);
    auto& menus = *engine::GameObject::Find("AkibaScene")->transform().Find("Menus");
    for (const char* name :
         {"FellowButton", "AtelierButton", "PatrolButton", "WorkButton", "PuzzleButton", "CosBaseButton"}) {
        auto* button = menus.Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->gameObject().activeInHierarchy()) << name;
        // Shown and tappable are two separate things: the step switches the buttons on, while the
        // raycasts that SetScene closed stay closed.
        EXPECT_FALSE(events_->Probe(button->gameObject()).reached()) << name << ": until a target opens it";
    }
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
}

// The mission list against the stand-in: the player holds open states of missions 1 and 2.
class MissionRewardOnScreenTest : public TapTargetsOnScreensTest {
protected:
    // Server and client start with the same open states, flag 0 for both missions. ServerStates
    // changes the server alone, which is how a test gets a row that still looks open on screen
    // while the server turns its receipt down.
    void SetUp() override {
        TapTargetsOnScreensTest::SetUp();
        ServerStates(0);
        User().SetUserOrderMissionData(
            std::make_shared<const Selvora::VxModule::Database::Users::UserOrderMissionData>(
                Parse(R"({"UserOrderMissions":)" + States(0) + "}")));
        ClientFlag(3);
    }
    // Varies mission 1 and keeps mission 2 open, so there is always a second row to compare with.
    // States(-1), for example, gives mission 1 a ReceiptFlg of -1 and mission 2 a ReceiptFlg of 0.
    static std::string States(int firstFlag) {
        return R"([{"ID":1,"OrderMissionID":1,"ReceiptFlg":)" + std::to_string(firstFlag) +
               R"(},{"ID":2,"OrderMissionID":2,"ReceiptFlg":0}])";
    }
    // -1: the server holds mission 1 received already, and refuses its receipt.
    void ServerStates(int firstFlag) {
        Server().WithWorld([&](qx::standin::World& world) {
            world.Find(SampleId)->data["UserOrderMissions"] = boost::json::parse(States(firstFlag));
        });
    }
    static engine::Transform& List() {
        return *engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>()->transform().Find(
            "Contents");
    }
    // Looks the row up afresh at each call. The reference belongs to the row as it is now: once a
    // successful receipt rebuilds the list, it must not be used again.
    static engine::GameObject& Receipt(int row) {
        return List().GetChild(row).Find("ReceiptButton")->gameObject();
    }
    static bool Live(const engine::GameObject& object) { return !object.isDestroyPending(); }
    bool Waiting() { return play->IsWaitingCustomInput(); }
};

TEST_F(MissionRewardOnScreenTest, ThePointerSitsUnderTheOpenRowsReceiptAndTheWaitEndsOnceTheListIsRebuilt) {
    PlayStep(S::Selvora_Scenes_Mission, "GetMissionReward");
    ASSERT_GE(List().childCount(), 2);
    engine::GameObject& receipt = Receipt(0);
    ASSERT_EQ(Pointers(), 1);
    engine::Transform& pointer = Pointer()->transform();
    EXPECT_EQ(pointer.parent(), &scenarioUi->transform());
    EXPECT_FLOAT_EQ(pointer.localScale().y, 0.75f);
    // The step's offset of -50 counts twice because the pointer was moved under the scenario UI,
    // the same doubling as for the re-parented targets of the table above.
    const engine::Vector3 expected = receipt.transform().TransformPoint({0, -100, 0});
    EXPECT_NEAR(pointer.position().x, expected.x, 1e-3);
    EXPECT_NEAR(pointer.position().y, expected.y, 1e-3) << "twice -50 under the receipt";
    EXPECT_FALSE(input->activeSelf());
    EXPECT_EQ(TouchableOutside(receipt), std::vector<std::string>{})
        << "the other rows and the back button too";
    EXPECT_EQ(ReachableOutside(receipt), std::vector<std::string>{});

    // The rebuild destroys the tapped row, so reading through `receipt` afterwards would touch a
    // dead object. The handle can be asked: it gives null once the object is gone, or the object
    // still marked for destruction, and either one counts as rebuilt.
    const engine::Handle<engine::GameObject> tapped(&receipt);
    const ui::TapResult tap = events_->Tap(receipt);
    ASSERT_TRUE(tap.reached()) << tap.Describe();
    EXPECT_EQ(Pointers(), 0);
    // The tap takes the pointer away at once, yet the wait goes on until the server has answered
    // and the list stands anew. Ending it at the tap would let the scenario move on before the
    // reward is in.
    EXPECT_TRUE(Waiting()) << "until the list is rebuilt";
    EXPECT_FALSE(input->activeSelf()) << "the receipt stays tappable until then";
    UntilAnswered("api/missions/order_mission_comp", 1);
    RunFor(0.3);
    EXPECT_TRUE(tapped.Get() == nullptr || !Live(*tapped.Get())) << "the list was rebuilt";
    EXPECT_TRUE(input->activeSelf());
    RunFor(2);
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
    EXPECT_EQ(LogAt("api/missions/order_mission_comp").size(), 1u);
}

TEST_F(MissionRewardOnScreenTest, ARefusedReceiptKeepsTheWaitAndTheReceiptCanBeTappedAgain) {
    // Must come before the step is played, and leaves the client's copy alone, so the row is
    // offered and the refusal comes from the server.
    ServerStates(-1);
    PlayStep(S::Selvora_Scenes_Mission, "GetMissionReward");
    engine::GameObject& receipt = Receipt(0);
    ASSERT_TRUE(events_->Tap(receipt).reached());
    UntilAnswered("api/missions/order_mission_comp", 1);
    // Picks the dialog that is really open, passing over one on its way out. The interface is cast
    // to Component to reach its game object; the list holds screens found in the scene, so the
    // cast is taken to succeed.
    auto* confirm = []() -> Dravo::URP::DIalog::IConfirm* {
        for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
            if (auto* component = dynamic_cast<engine::Component*>(screen);
                !component->gameObject().isDestroyPending())
                return screen;
        return nullptr;
    }();
    ASSERT_NE(confirm, nullptr) << "the error dialog";
    // Closed by a real tap and not by calling its handler, since the step has closed the screen to
    // taps: the dialog's Ok must still be reachable or the player would be stuck.
    const ui::TapResult closed = events_->Tap(confirm->OkButton()->gameObject());
    ASSERT_TRUE(closed.reached()) << closed.Describe();
    RunFor(2);
    // `receipt` may still be used here because a refusal leaves the rows as they were. The same
    // object is tapped a second time below.
    EXPECT_TRUE(Live(receipt)) << "the list was not rebuilt";
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(Shown("after"));

    // The server now accepts. The log is cumulative, so the second answer is waited for with a
    // count of 2.
    ServerStates(0);
    const ui::TapResult again = events_->Tap(receipt);
    ASSERT_TRUE(again.reached()) << again.Describe();
    UntilAnswered("api/missions/order_mission_comp", 2);
    RunFor(2);
    EXPECT_EQ(Times("after"), 1) << "the later successful receipt ends the wait";
    EXPECT_FALSE(Shown("beyond"));
    EXPECT_TRUE(input->activeSelf());
}

// A refused costume leaves the detail on screen: its make button must stay tappable until a later
// costume is made, as a refused mission receipt's does.
TEST_F(TapTargetsOnScreensTest, ARefusedCostumeKeepsTheWaitAndItsButtonCanBeTappedAgain) {
    ClientFlag(16);
    ASSERT_NO_FATAL_FAILURE(CostumeToMake());
    // CostumeToMake gave both sides the materials; they are now put aside and removed from the
    // server alone. The client still counts them and offers the button, and the server refuses for
    // want of them.
    boost::json::value items;
    Server().WithWorld([&](qx::standin::World& world) {
        auto& data = world.Find(SampleId)->data;
        items = data.at("UserItems");
        data["UserItems"] = boost::json::array{};
    });
    // With nothing to take away the server would have no reason to refuse, and the test would
    // prove nothing.
    if (items.as_array().empty()) GTEST_SKIP() << "the sample costume needs no materials";
    PlayStep(S::Selvora_Scenes_Atelier, "AvatarCreate");
    engine::GameObject& done =
        engine::GameObject::Find("AtelierScene")->transform().Find("AtelierDetail/btnDone")->gameObject();
    ASSERT_TRUE(events_->Tap(done).reached());
    UntilAnswered("api/avatars/creating", 1);
    Dravo::URP::DIalog::IConfirm* error = nullptr;
    for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
        if (!dynamic_cast<engine::Component*>(screen)->gameObject().isDestroyPending()) error = screen;
    ASSERT_NE(error, nullptr) << "the error dialog";
    ASSERT_TRUE(events_->Tap(error->OkButton()->gameObject()).reached());
    RunFor(2);
    // The detail and its button are the same objects as before the refusal, which is why `done`
    // can be tapped again after the materials are given back.
    EXPECT_TRUE(done.activeInHierarchy()) << "the detail stays";
    EXPECT_TRUE(play->IsWaitingCustomInput());

    Server().WithWorld([&](qx::standin::World& world) { world.Find(SampleId)->data["UserItems"] = items; });
    const ui::TapResult again = events_->Tap(done);
    ASSERT_TRUE(again.reached()) << again.Describe();
    UntilAnswered("api/avatars/creating", 2);
    RunFor(2);
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
    EXPECT_TRUE(input->activeSelf());
}

// The tutorial's first release and first dispatch on the real work and staff screens, found by
// the names their content gives: the work row and its panel's enter; the staff row, the row of
// work 1 in the screen's own list of works and its confirmation's enter.
TEST_F(TapTargetsOnScreensTest, TheFirstWorkAndTheFirstDispatchOnTheRealScreens) {
    // Returns a marker for an absent key, so that a failure tells a missing field from one sent
    // empty.
    auto field = [](const qx::standin::LoggedRequest& post, const std::string& key) {
        for (const auto& [k, v] : post.form)
            if (k == key) return v;
        return std::string("<none>");
    };
    // The 0.3 s let the step find the next object and put its pointer up; the pointer is asked for
    // before the tap so that a tap the step did not call for fails. The ASSERTs leave the lambda
    // alone, hence the ASSERT_NO_FATAL_FAILURE around each use.
    auto tapNamed = [&](const char* name) {
        RunFor(0.3);
        engine::GameObject* target = engine::GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_NE(Pointer(), nullptr) << "the pointer for " << name;
        const ui::TapResult tapped = events_->Tap(*target);
        ASSERT_TRUE(tapped.reached()) << name << ": " << tapped.Describe();
        RunFrames(3);
    };
    // Nothing released yet, every staff member idle, on the server and the client alike.
    std::string staffs;
    Server().WithWorld([&](qx::standin::World& world) {
        auto& data = world.Find(SampleId)->data;
        // The sample player comes with works already bought and staff already out. Both are
        // cleared, so that the purchase and the dispatch checked below can have come from this
        // test's steps alone.
        data["UserWorks"] = boost::json::array{};
        for (auto& row : data.at("UserStaffs").as_array()) {
            row.as_object()["UserWorkID"] = 0;
            row.as_object()["StartDays"] = "";
            row.as_object()["EndDays"] = "";
        }
        staffs = boost::json::serialize(boost::json::object{{"UserStaffs", data.at("UserStaffs")}});
    });
    User().SetUserStaffData(std::make_shared<const Db::Users::UserStaffData>(Parse(staffs)));
    User().SetUserWorkData(std::make_shared<const Db::Users::UserWorkData>(Parse(R"({"UserWorks":[]})")));
    ClientFlag(4);
    // Read before the purchase. The client's money falls below it when the answer's profile has
    // been taken over, which the logged request alone would not show.
    const std::int32_t money = NuvelaData::UserDataManager().MoneyProperty().Value();

    PlayStep(S::Selvora_Scenes_Work, "GetFirstWork");
    ASSERT_NO_FATAL_FAILURE(tapNamed(Selvora::Scripts::ObjectNames::WorkListRow));
    ASSERT_NO_FATAL_FAILURE(tapNamed(Selvora::Scripts::ObjectNames::Enter));
    UntilAnswered("api/works/buy", 1);
    RunFor(1);
    const auto bought = LogAt("api/works/buy");
    ASSERT_EQ(bought.size(), 1u) << "the step's purchase alone";
    EXPECT_EQ(field(bought[0], "work_id"), "1");
    EXPECT_EQ(field(bought[0], "buy_type"), "money");
    ASSERT_NE(NuvelaData::UserWorkDataFromWorkID(1), nullptr);
    // The exact price is left open: a lower amount is enough to show that the answer reached the
    // client's profile.
    EXPECT_LT(NuvelaData::UserDataManager().MoneyProperty().Value(), money) << "the profile is merged";
    EXPECT_EQ(Times("after"), 1);

    ClientFlag(5);
    // A second chapter is booted on the same engine and the first step's record stays. That is why
    // "after" is expected twice at the end, once for each step.
    PlayStep(S::Selvora_Scenes_Staff, "Staff");
    {
        // Only the first row is prepared: its detail button is off, the next row's is not.
        RunFor(0.3);
        auto* contents = engine::GameObject::Find("StaffScene")->transform().Find("Contents");
        ASSERT_GE(contents->childCount(), 2);
        // Looks at two rows to show that the step prepares the first one by itself: its detail
        // button is switched off so that a tap on the row cannot open the detail, and the second
        // row is left as it was.
        auto detail = [&](int row) {
            return contents->GetChild(row).Find(Selvora::Scripts::ObjectNames::IconButton)->GetComponent<ui::Button>();
        };
        EXPECT_FALSE(detail(0)->enabled());
        EXPECT_TRUE(detail(1)->enabled());
        EXPECT_TRUE(contents->GetChild(0).GetComponent<ui::Button>()->enabled()) << "the row's own button stays";
    }
    ASSERT_NO_FATAL_FAILURE(tapNamed(Selvora::Scripts::ObjectNames::StaffListRow));
    ASSERT_NO_FATAL_FAILURE(tapNamed(Selvora::Scripts::ObjectNames::WorkSetListRow));
    ASSERT_NO_FATAL_FAILURE(tapNamed(Selvora::Scripts::ObjectNames::Enter));
    UntilAnswered("api/works/consign", 1);
    RunFor(1);
    const auto sent = LogAt("api/works/consign");
    ASSERT_EQ(sent.size(), 1u) << "the step's dispatch alone";
    const auto first = NuvelaData::UserDataManager().UserStaffData()->UserStaffs()->front();
    // Compared as text, so the spaces around the first colon matter. The member and the work are
    // named by StaffID and WorkID.
    EXPECT_EQ(field(sent[0], "Dispatch"),
              R"({"Dispatch" : [{"StaffID":)" + std::to_string(first.StaffID()) + R"(,"WorkID":1}]})");
    // UserWorkID holds the ID of the player's own record of the work, not the work's number 1, so
    // it is looked up through the record for work 1.
    EXPECT_EQ(first.UserWorkID(), NuvelaData::UserWorkDataFromWorkID(1)->ID());
    EXPECT_EQ(Times("after"), 2) << "the record keeps the first step's line";
    EXPECT_FALSE(Shown("beyond"));
}

// The tutorial's collection of a finished work on the real staff screen: the first row, the
// screen's own reward call and panel, its enter, then the screen's re-work question by its yes
// button "Button_Yes", after which the step sends the member out again itself.
TEST_F(TapTargetsOnScreensTest, AFinishedWorkIsCollectedAndSentAgainOnTheRealScreen) {
    std::string staffs, works;
    Server().WithWorld([&](qx::standin::World& world) {
        auto& data = world.Find(SampleId)->data;
        staffs = boost::json::serialize(boost::json::object{{"UserStaffs", data.at("UserStaffs")}});
        works = boost::json::serialize(boost::json::object{{"UserWorks", data.at("UserWorks")}});
    });
    User().SetUserStaffData(std::make_shared<const Db::Users::UserStaffData>(Parse(staffs)));
    User().SetUserWorkData(std::make_shared<const Db::Users::UserWorkData>(Parse(works)));
    // The sample's first member finished work 1 at 08:30 and comes first in the list.
    const auto first = NuvelaData::UserDataManager().UserStaffData()->UserStaffs()->front();
    // A precondition on the sample data and the clock, checked here so that a change in either
    // fails at this line and not as a missing reward panel later on.
    ASSERT_TRUE(first.IsWorking() && first.IsWorkCompleted());
    ClientFlag(6);
    PlayStep(S::Selvora_Scenes_Staff, "WorkComplete");
    RunFor(0.3);
    ASSERT_TRUE(events_->Tap(*engine::GameObject::Find(Selvora::Scripts::ObjectNames::StaffListRow)).reached());
    UntilAnswered("api/works/recompense", 1);
    RunFor(0.5);
    ASSERT_NE(engine::GameObject::Find(Selvora::Scripts::ObjectNames::WorkResultDetail), nullptr);
    // Searched below the result panel, since other panels use the same name for their enter button
    // and a search over the whole scene could return one of those.
    auto* enter = engine::GameObject::Find(Selvora::Scripts::ObjectNames::WorkResultDetail)
                      ->transform().Find(Selvora::Scripts::ObjectNames::Enter);
    ASSERT_NE(enter, nullptr);
    // The click handler is called directly, so this test says nothing of whether a finger could
    // reach the enter button; the tap on the yes button further down does go through the event
    // system.
    enter->GetComponent<ui::Button>()->onClick().Invoke();
    RunFor(1);
    engine::GameObject* yes = engine::GameObject::Find(Selvora::Scripts::ObjectNames::Yes);
    ASSERT_NE(yes, nullptr) << "the re-work question";
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(Pointer()->transform().parent(), &yes->transform());
    EXPECT_TRUE(play->IsWaitingCustomInput());
    const ui::TapResult tapped = events_->Tap(*yes);
    ASSERT_TRUE(tapped.reached()) << tapped.Describe();
    UntilAnswered("api/works/consign", 1);
    RunFor(1);
    // The dialog may be destroyed or just hidden; either counts as closed. What must not remain is
    // one that is still active on screen.
    for (auto* question : engine::FindObjectsOfType<Dravo::URP::DIalog::YesNo>())
        EXPECT_TRUE(question->gameObject().isDestroyPending() || !question->gameObject().activeInHierarchy())
            << "the question is closed";
    const auto sent = LogAt("api/works/consign");
    // If the screen's own yes handling had run beside the step's, two dispatches would be logged.
    ASSERT_EQ(sent.size(), 1u) << "one dispatch";
    std::string dispatch;
    for (const auto& [key, value] : sent[0].form)
        if (key == "Dispatch") dispatch = value;
    EXPECT_EQ(dispatch, R"({"Dispatch" : [{"StaffID":)" + std::to_string(first.StaffID()) + R"(,"WorkID":1}]})");
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
}

// The work steps' less travelled paths on the real staff and puzzle screens, with the stand-in's
// clock on the engine's and the client holding the sample player's staff and works as the server
// has them.
class TutorialWorkPathsTest : public TapTargetsOnScreensTest {
protected:
    void SetUp() override {
        TapTargetsOnScreensTest::SetUp();
        // Working times are written relative to the server's clock and judged by the client's, so
        // both are set to the same second. A gap between them would turn a work with 30 s left
        // into a finished one, or the reverse.
        Server().WithWorld([&](qx::standin::World& world) {
            world.utcNowSeconds =
                std::chrono::duration_cast<std::chrono::seconds>(GetEngine().UtcNow().time_since_epoch()).count();
        });
        // No change to make: called for its second half, which hands the server's staff, works and
        // items to the client.
        ChangeAccount(nullptr);
    }
    // Changes the sample player on the server; the client takes its staff, works and items as
    // they then stand, as a download would.
    void ChangeAccount(const std::function<void(qx::standin::World&, boost::json::object&)>& change) {
        std::string staffs, works, items;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& data = world.Find(SampleId)->data;
            // The change runs before the three lists are turned into text, inside the same hold on
            // the world, so the client gets the state just made. Calls build on each other: a
            // later one sends the earlier one's changes along.
            if (change) change(world, data);
            staffs = boost::json::serialize(boost::json::object{{"UserStaffs", data.at("UserStaffs")}});
            works = boost::json::serialize(boost::json::object{{"UserWorks", data.at("UserWorks")}});
            items = boost::json::serialize(boost::json::object{{"UserItems", data.at("UserItems")}});
        });
        User().SetUserStaffData(std::make_shared<const Db::Users::UserStaffData>(Parse(staffs)));
        User().SetUserWorkData(std::make_shared<const Db::Users::UserWorkData>(Parse(works)));
        User().SetUserItemData(std::make_shared<const Db::Users::UserItemData>(Parse(items)));
    }
    // The first member's work: at work 1 from `start` to `end` seconds from now, or idle.
    void FirstAtWork(std::optional<std::pair<std::int64_t, std::int64_t>> times) {
        ChangeAccount([&](qx::standin::World& world, boost::json::object& data) {
            // Finds the player's own record for work 1, whose ID the staff row has to name; it
            // stays 0, meaning idle, if there is none. The pair gives offsets in seconds: (-3600,
            // -60) is a work that began an hour ago and ended a minute ago, (-60, 30) one with 30
            // s to go. Without times the ID is 0 and both dates are empty.
            std::int64_t userWork = 0;
            for (const auto& row : data.at("UserWorks").as_array())
                if (row.as_object().at("WorkID").to_number<std::int64_t>() == 1)
                    userWork = row.as_object().at("ID").to_number<std::int64_t>();
            auto& staff = data.at("UserStaffs").as_array().front().as_object();
            staff["UserWorkID"] = times ? userWork : 0;
            staff["StartDays"] = times ? qx::standin::rules::JapanTimeText(world, times->first) : "";
            staff["EndDays"] = times ? qx::standin::rules::JapanTimeText(world, times->second) : "";
        });
    }
    void ServerFirstWork(std::int64_t userWork) {
        // Leaves the client as it was, on purpose: a server that still has the member at work
        // refuses a dispatch which the client thinks possible. Passing 0 makes the member idle
        // there and the next dispatch acceptable.
        Server().WithWorld([&](qx::standin::World& world) {
            world.Find(SampleId)->data.at("UserStaffs").as_array().front().as_object()["UserWorkID"] = userWork;
        });
    }
    std::int32_t FirstStaff() const {
        return NuvelaData::UserDataManager().UserStaffData()->UserStaffs()->front().StaffID();
    }
    std::string FirstDispatch() const {
        // The same text the client sends, down to its spacing, since the tests compare it as a
        // string.
        return R"({"Dispatch" : [{"StaffID":)" + std::to_string(FirstStaff()) + R"(,"WorkID":1}]})";
    }
    static std::string Field(const qx::standin::LoggedRequest& post, const std::string& key) {
        for (const auto& [k, v] : post.form)
            if (k == key) return v;
        return "<none>";
    }
    static engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
    // The pointer sits on that object: its child, or moved under the scenario UI at its place.
    ::testing::AssertionResult PointsAt(const char* name) {
        // Compares world positions and not parents, so it serves both for a pointer that is the
        // object's child and for one moved under the scenario UI. It returns an AssertionResult so
        // that a failure says whether the object, the pointer or the place was wrong.
        engine::GameObject* target = Named(name);
        if (target == nullptr || Pointer() == nullptr)
            return ::testing::AssertionFailure() << "no " << (target == nullptr ? name : "pointer");
        const auto at = Pointer()->transform().position();
        const auto want = target->transform().position();
        if (std::abs(at.x - want.x) > 0.01f || std::abs(at.y - want.y) > 0.01f)
            return ::testing::AssertionFailure() << "the pointer is not on " << name;
        return ::testing::AssertionSuccess();
    }
    // Unlike the lambda of the earlier test it does not ask for a pointer; use PointsAt first
    // where that matters. It fails if something covers the object.
    void TapNamed(const char* name) {
        engine::GameObject* target = Named(name);
        ASSERT_NE(target, nullptr) << name;
        const ui::TapResult tapped = events_->Tap(*target);
        ASSERT_TRUE(tapped.reached()) << name << ": " << tapped.Describe();
        RunFrames(3);
    }
    void CloseError() {
        // Takes the live dialog, closes it by a real tap on its Ok and gives the step a second to
        // take up its next wait.
        Dravo::URP::DIalog::IConfirm* error = nullptr;
        for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
            if (!dynamic_cast<engine::Component*>(screen)->gameObject().isDestroyPending()) error = screen;
        ASSERT_NE(error, nullptr) << "the error dialog";
        const ui::TapResult closed = events_->Tap(error->OkButton()->gameObject());
        ASSERT_TRUE(closed.reached()) << closed.Describe();
        RunFor(1);
    }
    // Counts the live objects named "disposeObject". The puzzle test expects one after a refused
    // start: two would mean that the steps of the first start are still listening beside those of
    // the second.
    int Anchors() {
        int count = 0;
        for (auto* object : engine::FindObjectsOfType<engine::Transform>())
            count += object->gameObject().name() == "disposeObject" && !object->gameObject().isDestroyPending();
        return count;
    }
    bool Waiting() { return play->IsWaitingCustomInput(); }
};

// The two ways a dispatch can come to nothing here: the server answers and refuses, or the call
// itself fails with an HTTP error.
enum class Miss { Refused, Failed };

class TutorialWorkCompleteMiss : public TutorialWorkPathsTest, public ::testing::WithParamInterface<Miss> {};

// Collects a finished work, answers yes to sending the member again and lets that dispatch miss.
// The wait must not end there: once the error is closed, the step has to fall back to choosing the
// staff row, then the work, then enter. The second dispatch goes through and ends the wait once.
TEST_P(TutorialWorkCompleteMiss, ADispatchNotDoneOpensTheStaffStepOnTheSameRow) {
    FirstAtWork(std::make_pair(-3600, -60));
    ClientFlag(6);
    PlayStep(S::Selvora_Scenes_Staff, "WorkComplete");
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::StaffListRow));
    UntilAnswered("api/works/recompense", 1);
    RunFor(0.5);
    auto* result = Named(Selvora::Scripts::ObjectNames::WorkResultDetail);
    ASSERT_NE(result, nullptr);
    result->transform().Find(Selvora::Scripts::ObjectNames::Enter)->GetComponent<ui::Button>()->onClick().Invoke();
    RunFor(1);
    ASSERT_NE(Named(Selvora::Scripts::ObjectNames::Yes), nullptr);
    if (GetParam() == Miss::Refused) {
        // Any ID other than 0 makes the server take the member for busy. The client has already
        // collected the work and has the member idle.
        ServerFirstWork(1);  // the server still has the member at work
    } else {
        using Kind = qx::standin::Fault::Kind;
        Server().Script("api/works/consign",
                        {Kind::Http500, Kind::Http500, Kind::Http500, Kind::Http500, Kind::Http500});
    }
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::Yes));
    UntilAnswered("api/works/consign", 1);
    RunFor(0.5);
    ASSERT_NO_FATAL_FAILURE(CloseError());
    // Lifts the refusal before the second attempt. In the Failed case the collection has already
    // been made, so this states again that the member is idle.
    ServerFirstWork(0);
    RunFor(0.6);
    // Back on the staff row, with the wait still held: a miss must neither show "after" nor leave
    // the player with nothing to tap.
    ASSERT_TRUE(PointsAt(Selvora::Scripts::ObjectNames::StaffListRow)) << "the staff step, to send the idle member again";
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(Shown("after"));

    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::StaffListRow));
    RunFor(0.3);
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::WorkSetListRow));
    RunFor(0.3);
    ASSERT_TRUE(PointsAt(Selvora::Scripts::ObjectNames::Enter));
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::Enter));
    UntilAnswered("api/works/consign", 2);
    RunFor(1);
    EXPECT_EQ(Field(LogAt("api/works/consign").back(), "Dispatch"), FirstDispatch());
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
}

INSTANTIATE_TEST_SUITE_P(Misses, TutorialWorkCompleteMiss, ::testing::Values(Miss::Refused, Miss::Failed),
                         [](const auto& info) { return info.param == Miss::Refused ? "Refused" : "Failed"; });

// The puzzle step on the real select screen: a start for staff 0 is refused, and once its error
// is closed the step starts again. The first row's toggle is on by then and its group keeps it
// on, so the second start must not wait for that toggle to change.
TEST_F(TutorialWorkPathsTest, APuzzleStartRefusedForStaffZeroCanBeStartedAgain) {
    ClientFlag(12);
    PlayStep(S::Selvora_Scenes_PuzzleStaffSelect, "PuzzleStaffSelect");
    RunFor(0.3);
    engine::GameObject* row = Named(Selvora::Scripts::ObjectNames::PuzzleStaffListRow);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(Pointer(), nullptr);
    // The pointer stays a child of the row here, so it goes wherever the list places the row.
    EXPECT_EQ(Pointer()->transform().parent(), &row->transform()) << "not moved under the scenario UI";
    EXPECT_FALSE(input->activeSelf());
    auto* toggle = row->GetComponent<ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(events_->Tap(*row).reached());
    RunFor(0.3);
    ASSERT_TRUE(toggle->isOn());
    ASSERT_TRUE(PointsAt(Selvora::Scripts::ObjectNames::Battle)) << "the pointer moved to the battle button";
    EXPECT_FLOAT_EQ(Pointer()->transform().localScale().y, -0.75f) << "mirrored";

    // Without the stored choice the screen sends staff 0, as the request's "staff_id" shows, and
    // the server turns that down. The toggle on screen is left on.
    engine::PlayerPrefs::DeleteKey(Selvora::Scripts::Settings::PrefKey::PuzzleSelectStaffID);
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::Battle));
    UntilAnswered("api/puzzle_games/game_start", 1);
    ASSERT_EQ(LogAt("api/puzzle_games/game_start").size(), 1u);
    EXPECT_EQ(Field(LogAt("api/puzzle_games/game_start")[0], "staff_id"), "0");
    RunFor(0.5);
    EXPECT_TRUE(Waiting()) << "the server refused staff 0";
    ASSERT_NO_FATAL_FAILURE(CloseError());
    EXPECT_EQ(ActiveScene(), SceneInfo::SceneName(S::Selvora_Scenes_PuzzleStaffSelect))
        << "the screen's own reload was taken off";
    // One set of steps is alive, that of the new offer. Were the first set still there, the next
    // tap on the battle button could send two starts.
    EXPECT_EQ(Anchors(), 1) << "the first start's steps are dropped";
    EXPECT_TRUE(toggle->isOn()) << "the choice stands";
    ASSERT_TRUE(PointsAt(Selvora::Scripts::ObjectNames::Battle)) << "the choice made, the start is offered again";

    // Stored by hand, because the toggle is already on and will report no further change that
    // would write the choice. The pointer went straight to the battle button for the same reason.
    engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::PuzzleSelectStaffID, FirstStaff());
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::Battle));
    UntilAnswered("api/puzzle_games/game_start", 2);
    RunFor(1);
    const auto posts = LogAt("api/puzzle_games/game_start");
    // Two taps, two starts: the refused one and this one.
    ASSERT_EQ(posts.size(), 2u) << "one start per tap";
    EXPECT_EQ(Field(posts[1], "staff_id"), std::to_string(FirstStaff()));
    EXPECT_EQ(Times("after"), 1);
    EXPECT_FALSE(Shown("beyond"));
    EXPECT_TRUE(input->activeSelf());
}

// The time-saving step ended by the item popup closing; the label "Tutorial_CompleteWork" is where
// the watched work's end would jump, so the item's close must not reach it.
class TutorialUseTimeSmoothTest : public TutorialWorkPathsTest {
protected:
    void Open() {
        // Puts the first member at work 1 with 30 s to go, then leaves the player a single item of
        // ID 7. The second change goes through the server as well, so the client ends up with
        // both.
        FirstAtWork(std::make_pair(-60, 30));
        // One time-saving item held, enough for the 30 s left.
        ChangeAccount([](qx::standin::World&, boost::json::object& data) {
            for (auto& row : data.at("UserItems").as_array())
                if (row.as_object().at("ItemID").to_number<std::int64_t>() == 7) row.as_object()["Value"] = 1;
        });
        ClientFlag(7);
        // The extra label gives the end of the work somewhere to jump to. It opens a wait of its
        // own on "BackButton", so "completed" stays unshown as long as nothing ends that wait.
        PlayStep(S::Selvora_Scenes_Staff, "UseTimeSmooth",
                 "*Tutorial_CompleteWork\nTapTarget\tBackButton\nText\t\t\t\tcompleted\tNext\n");
        RunFor(0.3);
        ASSERT_TRUE(PointsAt(Selvora::Scripts::ObjectNames::StaffListRow));
        ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::StaffListRow));
        RunFor(0.6);
        engine::GameObject* popup = Named(Selvora::Scripts::ObjectNames::StaffUseItemDetail);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(PointsAt(Selvora::Scripts::ObjectNames::Change));
        // The popup has other controls besides the use button, and a tap on one of them could
        // close it without an item being used.
        EXPECT_EQ(ReachableOutside(*Named(Selvora::Scripts::ObjectNames::Change)), std::vector<std::string>{})
            << "only the use button takes taps";
        EXPECT_TRUE(Waiting());
    }
    // Reads the jumps from the record, so a jump is noticed even when the label it leads to shows
    // no line.
    bool JumpedToCompleteWork() const {
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Jump && e.Text == "Tutorial_CompleteWork") return true;
        return false;
    }
};

TEST_F(TutorialUseTimeSmoothTest, TheItemEndsTheWaitOnceAtThePopupsClose) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(TapNamed(Selvora::Scripts::ObjectNames::Change));
    UntilAnswered("api/works/use_item", 1);
    RunFor(0.5);
    EXPECT_EQ(LogAt("api/works/use_item").size(), 1u) << "the button's own handling sends the item";
    // The popup is gone and "after" shows once: here its close is what ends the wait.
    EXPECT_EQ(Named(Selvora::Scripts::ObjectNames::StaffUseItemDetail), nullptr);
    EXPECT_EQ(Times("after"), 1);
    // The list was rebuilt, so the watch went with its row.
    RunFor(2);
    EXPECT_FALSE(JumpedToCompleteWork());
}

// The work ends with the item popup open: the popup closes itself on its countdown, and that
// close must not end the wait before the work's end jumps to "Tutorial_CompleteWork".
TEST_F(TutorialUseTimeSmoothTest, TheWorkEndingWithThePopupOpenJumpsAndShowsNothingOfTheItemsEnd) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The work has at most 30 s left, so 40 s puts its end in the past in one go, with the popup
    // still open.
    GetEngine().SetUtcNow(GetEngine().UtcNow() + std::chrono::seconds(40));
    Until([&] { return JumpedToCompleteWork(); });
    ASSERT_TRUE(JumpedToCompleteWork());
    EXPECT_EQ(Pointers(), 0);
    RunFor(2);
    EXPECT_EQ(Named(Selvora::Scripts::ObjectNames::StaffUseItemDetail), nullptr) << "its countdown closed it";
    EXPECT_EQ(LogAt("api/works/use_item").size(), 0u);
    // The popup closes here too, but by its countdown and without an item. The wait left by the
    // jump belongs to the new label, and an end sent by that close would have shown "completed".
    EXPECT_FALSE(Shown("after")) << "the popup's close did not end the wait first";
    EXPECT_TRUE(Waiting()) << "the new label's wait holds";
    EXPECT_FALSE(Shown("completed"));
    EXPECT_TRUE(input->activeSelf());
}

// The tutorial's own chapter from a new account, played as a player would: each line read, and
// each tap made once the tutorial's pointer is up and the named object takes taps. The club visit
// between the two halves is the club's own (its tests, and the fresh-device road).
class TutorialFromANewAccountTest : public TapTargetsOnScreensTest {
protected:
    // What the finger does next: tap the named object once the pointer is up, clear the walkers
    // the step collected, or close a notice nothing points at.
    static constexpr const char* Walkers = "(the walkers)";
    // Like the one above, a marker and not an object's name. Move compares by content and handles
    // these two before it looks for an object, so no object in the chapter's moves may bear such a
    // name.
    static constexpr const char* Notice = "(the notice)";

    void SetUp() override {
        TapTargetsOnScreensTest::SetUp();
        // The server's clock is set to the client's, since the chapter's works are started,
        // shortened and collected by time.
        Server().WithWorld([&](qx::standin::World& world) {
            world.utcNowSeconds =
                std::chrono::duration_cast<std::chrono::seconds>(GetEngine().UtcNow().time_since_epoch()).count();
        });
    }

    // The character step's account, made and taken in as that step takes it.
    void MakeAccount() {
        // Goes through the real user call and then stores the answer piece by piece, as no login
        // or download has filled the client yet. The ASSERTs leave this function alone, so the
        // test wraps the call.
        const auto characters = Master().Data()->Characters();
        ASSERT_TRUE(characters && !characters->empty());
        // This local hides the member `made`, which lists the moves done.
        std::optional<Selvora::VxModule::Network::Response::UserAllResponse> made;
        auto call = Dravo::Di::DiExtends::GetManager<Selvora::VxModule::Network::Apis::Api>(nullptr)
                        .Provided()
                        .User()
                        .AddUserAsObservable(Selvora::VxModule::Network::Apis::Users::AddUserRequest(
                            "Tester", characters->front().ID(), "ja"))
                        .Subscribe([&](const auto& answer) { made = answer; });
        Until([&] { return made.has_value(); });
        ASSERT_TRUE(made && made->IsSuccess() && made->UserData());
        auto& user = NuvelaData::UserDataManager();
        NuvelaExtensions::SetUserData(user, made->UserData());
        user.SetUserCharacterData(made->UserCharacterData());
        user.SetUserStaffData(made->UserStaffData());
        user.SetUserLevelData(made->UserLevelData());
        user.SetUserItemData(made->UserItemData());
        namespace Key = Selvora::Scripts::Settings;
        // Comes after the user data has been set, because the character's ID is read back from the
        // client's data.
        engine::PlayerPrefs::SetInt(Key::PrefKey::UrgeSelectedCharacterD, NuvelaData::UrgeCharacterId());
        engine::PlayerPrefs::SetInt(Key::PrefKey::UserId, made->UserData()->ID());
        engine::PlayerPrefs::SetString(Key::PrefKey::UserUid, made->UserData()->Uid().value_or(""));
        engine::PlayerPrefs::SetString(Key::PrefKey::UserToken, made->UserData()->OneTimeToken().value_or(""));
        // The account the server has just made. Changes to the world in this class go to this ID
        // and not to SampleId.
        userId = made->UserData()->ID();
    }
    void LoadChapter() {
        // Read as binary so that the line ends arrive as they are in the file. A file that cannot
        // be opened gives an empty text, which the check below reports before anything is parsed.
        std::ifstream in(assets::CatalogSettings::DefaultContentRoot() / "catalog/local/scenario/Tutorial.chapter",
                         std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty());
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(text)));
        play->BootFromExportData(scenarios, "");
        RunFrames(2);
    }

    engine::GameObject* Reachable(const std::string& name) {
        // Several objects can share a name, such as the enter and back buttons of different
        // panels. The first one that a finger could reach now is returned, where a plain search by
        // name might give one that is covered or closed.
        for (engine::GameObject* object : GetEngine().Scenes().AllObjects(false))
            if (object->name() == name && !object->isDestroyPending() && events_->Probe(*object).reached())
                return object;
        return nullptr;
    }
    // A walker the patrol's step collected, tapped as a finger would; false when none is left.
    bool TapWalker() {
        // Taps one walker per call and leaves the rest to later calls, so that play goes on in
        // between. Going by the name picks out the walkers the step has taken, and one already
        // marked for destruction is passed over.
        for (auto* reporter : engine::FindObjectsOfType<Selvora::Scripts::TapGame::SelectedReporter>()) {
            if (reporter->gameObject().name() != Selvora::Scripts::ObjectNames::Walker ||
                reporter->gameObject().isDestroyPending())
                continue;
            ui::PointerEventData data;
            engine::Input::Current().SetTouchCount(1);
            reporter->OnPointerDown(data);
            engine::Input::Current().SetTouchCount(0);
            reporter->OnPointerUp(data);
            ++walkers;
            return true;
        }
        return false;
    }
    bool ReadLine() {
        // Three conditions, since a line may be waiting while the step has switched the input off
        // or a dialog covers it. True means that this call has used the finger for reading.
        if (!play->GetPage().IsWaitingInput() || !input->activeInHierarchy() || !events_->Probe(*input).reached())
            return false;
        events_->Tap(*input);
        return true;
    }
    // One move towards `next`; true once it is made.
    bool Move(const std::string& next) {
        // Reading comes first, because the step often opens its target only after its lines. A
        // call that read a line returns false, so Play lets 0.1 s pass and asks again for the same
        // move.
        if (ReadLine()) return false;
        if (next == Walkers) {
            // The step switches the scenario input off when it collects them, and on when they are gone.
            if (input->activeSelf()) return walkers > 0;
            TapWalker();
            return false;
        }
        if (next == Notice) {
            // No pointer is asked for, as nothing points at a notice. The first dialog whose Ok
            // can be reached is closed.
            for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
                if (auto* ok = screen->OkButton(); ok != nullptr && !ok->gameObject().isDestroyPending() &&
                                                   events_->Probe(ok->gameObject()).reached()) {
                    events_->Tap(ok->gameObject());
                    return true;
                }
            return false;
        }
        // Waiting for the pointer keeps the test from running ahead: a button that happens to be
        // reachable before the tutorial asks for it is not tapped.
        engine::GameObject* target = Pointer() != nullptr ? Reachable(next) : nullptr;
        if (target == nullptr) return false;
        const ui::TapResult tap = events_->Tap(*target);
        return tap.reached();
    }
    // Makes the moves in order, each within `seconds` of play.
    void Play(const std::vector<std::string>& moves, double seconds) {
        // Each move has its own budget, counted in played time and not in real time: 60 allows
        // about 600 turns of 0.1 s before it fails. The message lists the moves already made,
        // which tells how far the chapter got.
        for (const std::string& next : moves) {
            double played = 0;
            while (!Move(next)) {
                ASSERT_LT(played, seconds) << "no " << next << " in " << ActiveScene() << " after "
                                           << ::testing::PrintToString(made);
                RunFor(0.1);
                played += 0.1;
            }
            made.push_back(next);
            // The same name can come twice in a row, as "BackButton" does on two screens. The
            // pause lets the first tap take effect before the second is looked for.
            RunFor(0.2);
        }
    }
    // Lines are read until `done`.
    template <class Done>
    void ReadUntil(Done done, double seconds) {
        // `done` is asked before any line is read, so a state already reached costs no tap.
        for (double played = 0; !done(); played += 0.1) {
            ASSERT_LT(played, seconds) << "still in " << ActiveScene();
            ReadLine();
            RunFor(0.1);
        }
    }
    std::size_t Calls(const char* path) const { return LogAt(path).size(); }
    bool Jumped(const char* label) const {
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Jump && e.Text == label) return true;
        return false;
    }

    // Set by MakeAccount, which has to run before the world is searched by it.
    std::int64_t userId = 0;
    std::vector<std::string> made;
    int walkers = 0;
};

// Plays the chapter in two parts with the club visit left out. The first runs from the patrol to
// the club base's Enter and needs a pointer for each tap on a screen's button. The second starts
// at the puzzle label with the server's flag at 99 and ends on home. The call counts after each
// part show that the steps and the screens' own handlers did not both send the same request.
TEST_F(TutorialFromANewAccountTest, EveryStepOfTheChapterIsPlayedByTapsOnTheRealScreens) {
    ASSERT_NO_FATAL_FAILURE(MakeAccount());
    ASSERT_NO_FATAL_FAILURE(LoadChapter());

    // The patrol and the work steps, up to the club base's Enter, which hands over to the club.
    play->JumpScenario("Tutorial_GoPatrol");
    ASSERT_NO_FATAL_FAILURE(Play({"PatrolButton", Walkers, "BackButton",  // the town, the tapping game
                                  "BackButton",                           // the missions
                                  "WorkListRow(Clone)", "btnEnter",       // work 1 bought
                                  "StaffListRow(Clone)", "WorkSetListRow(Clone)", "btnEnter",  // the member sent
                                  "StaffListRow(Clone)", "btnChange",                          // time saved
                                  "StaffListRow(Clone)", "btnEnter", "Button_Yes",  // the reward, sent again
                                  "BackButton",                                     // the missions
                                  "CosBaseButton"},
                                 60));
    // The last tap leads to the club base; the condition asks for the pointer too, so it is not
    // met while the scene is still being opened.
    ReadUntil([&] { return ActiveScene() == SceneInfo::SceneName(S::Selvora_Scenes_CosBase) && Pointer() != nullptr; },
              10);
    EXPECT_EQ(Calls("api/works/buy"), 1u);
    EXPECT_EQ(Calls("api/works/consign"), 2u) << "the step's dispatch and its re-dispatch, nothing of the screen's";
    EXPECT_EQ(Calls("api/works/use_item"), 1u);
    EXPECT_EQ(Calls("api/works/recompense"), 1u);
    EXPECT_FALSE(Jumped("Tutorial_CompleteWork")) << "the item ended the wait, the labels ran on";
    // Guards against a patrol that ended without a walker having been tapped.
    EXPECT_GT(walkers, 0);
    EXPECT_TRUE(play->IsWaitingCustomInput()) << "at the club base's Enter";

    // The club's mission received ends the tutorial on the server: the puzzle, the level-up and
    // the atelier follow, and the way home.
    // The Enter's tap takes its pointer away, clears the scenario and gives the scenario its input
    // back, and the club takes over; back from it, the tutorial scene starts the label of the flag
    // the server then holds.
    engine::Destroy(Pointer());
    play->ClearScenario();
    input->SetActive(true);
    // Written on the server alone. The client learns of it by the login on the way home, which the
    // last check of the test relies on.
    Server().WithWorld([&](qx::standin::World& world) { world.Find(userId)->Profile()["TutorialFlg"] = 99; });
    // Emptied so that a failure in the second part lists the moves of that part.
    made.clear();
    play->JumpScenario("Tutorial_NextPuzzle");
    ASSERT_NO_FATAL_FAILURE(Play({"PuzzleButton", "PuzzleStaffListRow(Clone)", "btnBattle"}, 30));
    // The battle begins once the lines let it go and ends at its time-out.
    ASSERT_NO_FATAL_FAILURE(Play({"BackButton",                           // its result
                                  "BackButton",                           // the missions
                                  "IconButton", "btnLevelUP", "btnEnter",  // a level-up
                                  "BackButton",                           // the missions
                                  "AtelierButton", "btnDone", Notice,     // the costume made
                                  "Home"},
                                 240));
    // Arriving is not enough: the chapter must also have run out, so any lines left on home are
    // read here.
    ReadUntil([&] { return ActiveScene() == SceneInfo::SceneName(S::Selvora_Scenes_Home) && play->IsEndScenario(); },
              20);
    EXPECT_EQ(Calls("api/puzzle_games/game_start"), 1u);
    EXPECT_EQ(Calls("api/staffs/level_up"), 1u);
    EXPECT_EQ(Calls("api/avatars/creating"), 1u);
    // One login and one download belong to the way home: the account was made through the user
    // call, without either.
    EXPECT_EQ(Calls("api/users/login"), 1u);
    EXPECT_EQ(Calls("api/users/download"), 1u);
    EXPECT_TRUE(NuvelaData::UserDataManager().IsTutorialCompleted()) << "the login on the way home";
}

}  // namespace
}  // namespace Content::Shell
