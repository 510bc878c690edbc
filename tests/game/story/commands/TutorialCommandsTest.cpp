/*
 * Tests two tutorial rows: "InputName", which asks for a name in a dialog, and "SelectCharacter",
 * which creates the account. The second goes round a loop of picker, detail panel and post:
 * closing the panel, a refusal or a failed post leads back to a fresh picker, while a success
 * stores the identity and jumps to the chosen character's label. Fakes take the place of the two
 * panels through templates given to the registrar, so a test acts as the player by calling Choose,
 * Close and Enter. Counting the live panels shows whether one was left behind or opened twice.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/kit/faces/ICharacterSelecter.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserData.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/game/story/commands/ClubCommandFixture.h"

namespace Selvora::Scripts::Scenario::Testing {
namespace {

using http::ScriptedReply;
using Settings::PrefKey;
using Utility::NuvelaData;
namespace Db = VxModule::Database;

// A picker that behaves as the club's does: at its start it announces the profile's character
// (none while the profile names none), then the character of each row "tapped" (Choose).
class FakePicker : public engine::Component, public Ui::ICharacterSelecterList {
public:
    rx::Observable<Db::Held<Db::Character>> OnSelectCharacterAsObservable() const override {
        return chosen_.AsObservable();
    }
    // Destroying marks the object at first, and it can still be found under the canvas until the
    // engine removes it; Live allows for that.
    void DismissSelecter() override { engine::Destroy(&gameObject()); }
    void Choose(std::int32_t id) { chosen_.OnNext(NuvelaData::MasterCharacterData(id)); }

protected:
    // A Subject does not replay, so this reaches those who subscribed before Start ran; a later
    // subscriber hears nothing until Choose is called.
    void Start() override { chosen_.OnNext(NuvelaData::SelectedCharacter()); }

private:
    rx::Subject<Db::Held<Db::Character>> chosen_;
};

// A detail panel whose close and enter dismiss it after their observers, as the club's does.
class FakeDetail : public engine::Component, public Ui::ICharacterSelecterDetail {
public:
    // Kept for two uses: the tests read which character the panel was given, and Enter sends it on
    // as the choice.
    void ShowCharacter(Db::Held<Db::Character> character) override { shown = std::move(character); }
    rx::Observable<rx::Unit> OnCloseSelecterAsObservable() const override { return closed_.AsObservable(); }
    rx::Observable<Db::Held<Db::Character>> OnEnterSelecterAsObservable() const override {
        return entered_.AsObservable();
    }
    void Close() {
        // Observers are told before the panel is destroyed, so whatever they do on closing runs
        // while the panel still exists. Enter keeps the same order.
        closed_.OnNext(rx::Unit{});
        engine::Destroy(&gameObject());
    }
    void Enter() {
        entered_.OnNext(shown);
        engine::Destroy(&gameObject());
    }

    Db::Held<Db::Character> shown;

private:
    rx::Subject<rx::Unit> closed_;
    rx::Subject<Db::Held<Db::Character>> entered_;
};

// The tutorial's two first commands on the scenario engine over the scripted server. Two
// characters; the device has no account yet and the profile names no character.
class TutorialCommandsTest : public ClubCommandTest {
protected:
    void SetUp() override {
        ClubCommandTest::SetUp();
        // With these keys gone at the start, a key found later proves that an account was stored,
        // and a missing one proves that a refused attempt stored nothing.
        engine::PlayerPrefs::DeleteKey(PrefKey::UserId);
        engine::PlayerPrefs::DeleteKey(PrefKey::UserUid);
        engine::PlayerPrefs::DeleteKey(PrefKey::UserToken);
        // Spell decides the label to jump to and Name the value of "selected_character", so the
        // two can be checked apart: character 1 is "mito" and character 2 is "rin".
        NuvelaData::MasterDataManager().SetMaster(std::make_shared<const Db::MasterData>(Dravo::Json::JsonNode::Parse(
            R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"mito","Name":"美都"},)"
            R"({"ID":2,"SelectablePeriod":0,"Spell":"rin","Name":"凛"}]})")));
        // CharacterID 0 makes this a profile without a character, so what the picker announces at
        // its start is no choice.
        NuvelaData::UserDataManager().Set(Db::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":0,"Uid":"","Name":"","CharacterID":0,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":0})")));
        engine::GameObject& canvasObject = engine::GameObject::Create("ScenarioUiCanvas");
        canvas = &canvasObject;
        // The command opens its panels under this canvas, which is where Live looks for them.
        manager->_scenarioUiCanvas = &canvasObject;
        // A template runs its function on the root of the object made from it, so each panel the
        // command opens carries a fresh fake with observers of its own.
        manager->_selecterList = std::make_shared<const engine::Template>(
            "UI/Character/CharacterSelecterList", [](engine::GameObject& root) { root.AddComponent<FakePicker>(); });
        manager->_selecterDetail = std::make_shared<const engine::Template>(
            "UI/Character/CharacterSelecterDetail", [](engine::GameObject& root) { root.AddComponent<FakeDetail>(); });
    }

    // Lists the panels under the canvas, inactive ones too, but without those whose destruction is
    // pending: a dismissed panel stops counting at once and not when the engine gets round to
    // removing it.
    template <class Panel>
    std::vector<Panel*> Live() {
        std::vector<Panel*> found;
        for (auto* panel : canvas->GetComponentsInChildren<Panel>(true))
            if (!panel->gameObject().isDestroyPending()) found.push_back(panel);
        return found;
    }
    // The sound effects do not exist in these tests, so a request to play one leaves an error
    // line: a fixed message followed by the effect's name. Counting the exact matches counts the
    // requests; a comparison adds 1 or 0.
    int Plays(const std::string& se) const {
        int count = 0;
        for (const auto& line : LogTexts(engine::LogType::Error)) count += line == "指定されたSEがありません" + se;
        return count;
    }
    // Picks the character in the one live picker and waits for its detail panel.
    FakeDetail* Pick(std::int32_t id) {
        // EXPECT with an explicit return is used because the ASSERT macros need a function that
        // returns void. On a failure the caller gets null and has to check for it before using the
        // panel.
        auto pickers = Live<FakePicker>();
        EXPECT_EQ(pickers.size(), 1u);
        if (pickers.size() != 1u) return nullptr;
        pickers[0]->Choose(id);
        Step(1);
        auto details = Live<FakeDetail>();
        EXPECT_EQ(details.size(), 1u);
        return details.size() == 1u ? details[0] : nullptr;
    }

    // The sheet of the character step: its own label per character, and a row that only a
    // second end of the wait would reach.
    static constexpr const char* CharacterRows =
        "SelectCharacter\nText\t\t\t\tafter\tNext\n"
        "*Tutorial_rin\nText\t\t\t\trin's\tNext\n"
        "*Tutorial_mito\nText\t\t\t\tmito's\tNext\n";

    engine::GameObject* canvas = nullptr;
};

// The server records character 2 and a favourite 2 whatever was chosen: the label follows the
// choice and "selected_character" the server.
std::string Created() {
    // Besides the profile it carries works and avatars, which the command is expected to leave
    // alone, and several empty lists. The name keeps its outer spaces, and Money 300 differs from
    // the profile's 0, so a test can see that the new profile was taken.
    return R"({"Result":{"Status":"Success","Message":"","Code":""},)"
           R"("User":{"ID":5001,"Uid":"uid-new","Name":" Mika ","CharacterID":2,"UrageCharacterID":2,"DiaToll":0,"DiaFree":0,"Money":300,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":1,"OnetimeToken":"token-new"},)"
           R"("UserCharacters":[{"CharacterID":2,"ScenarioLevelID":1,"FavorabilityRating":0,"DegreeOfContribution":0,"PremiumList":"","PlayScenarioList":"","WearAvatarID":0}],)"
           R"("UserStaffs":[{"ID":1,"StaffID":1,"Level":1}],)"
           R"("UserLevels":[{"ID":1,"Level":1,"Exp":0}],)"
           R"("UserItems":[{"ItemID":8,"Value":1}],)"
           R"("UserWorks":[{"ID":1,"WorkID":1}],)"
           R"("UserProssessionAvatars":[{"UserID":5001,"AvatarID":10,"Value":1}],)"
           R"("UserMessages":[],"UserTalks":[],"UserPresents":[],"UserGames":[]})";
}

// ---- The name

struct NameCase {
    // What is typed, what the field keeps of it and whether OK can be pressed. Typed and kept text
    // differ just where a combining mark is refused.
    const char* name;
    const char* typed;
    const char* field;  // what the field holds after typing
    bool confirmable;
};

class InputNameTest : public TutorialCommandsTest, public ::testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override {
        TutorialCommandsTest::SetUp();
        // The empty scene replaces every loaded one; the engine and the event system live on, as
        // the scenario's and the input's do.
        auto& scenes = engine::Engine::Current().Scenes();
        const std::string empty = SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes__Empty);
        if (!scenes.IsRegistered(empty)) scenes.Register(empty, [](engine::Scene) {});
        play->gameObject().DontDestroyOnLoad();
        ui::EventSystem::current()->gameObject().DontDestroyOnLoad();
        // A known earlier name, so that a confirmed one can be seen to replace it.
        engine::PlayerPrefs::SetString(PrefKey::TutorialName, "before");
    }
    Dravo::URP::DIalog::Input* OpenInput() {
        // A second name row behind: a second end of the wait would pass it too.
        Play("InputName\nText\t\t\t\tafter\tNext\nInputName\nText\t\t\t\tend\tNext\n");
        // A few frames for the dialog to open. Null is returned when no window is there, and the
        // test must stop on that before it touches the field.
        Step(3);
        const auto windows = ModalWindows();
        EXPECT_EQ(windows.size(), 1u);
        if (windows.empty()) return nullptr;
        return windows[0]->GetComponentInChildren<Dravo::URP::DIalog::Input>();
    }
};

// The dialog offers OK for 1 to 8 UTF-16 units (not bytes), refuses combining marks as they are
// typed, and the name is stored exactly as typed; the scenario waits until OK.
TEST_P(InputNameTest, StoresAConfirmableNameAsTypedAndEndsTheWait) {
    const NameCase& c = GetParam();
    auto* input = OpenInput();
    ASSERT_NE(input, nullptr);
    auto* field = input->SceneObject().GetComponentInChildren<ui::InputField>();
    ASSERT_NE(field, nullptr);
    field->Type(c.typed);
    // Marks are filtered while typing, but length is not: a ninth letter stays in the field and
    // merely makes OK unavailable.
    EXPECT_EQ(field->text(), c.field);
    EXPECT_EQ(input->OkButton()->interactable(), c.confirmable);
    // Thirty frames without OK give a wait that ends by itself the time to show "after". Names
    // that cannot be confirmed are done after this check.
    Step(30);
    EXPECT_FALSE(Shown("after")) << "the scenario waits for the name";
    if (!c.confirmable) return;
    Tap(input->OkButton());
    Step(20);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::TutorialName, "<none>"), c.field);
    EXPECT_TRUE(Shown("after"));
    EXPECT_FALSE(Shown("end"));
    EXPECT_EQ(Plays("Ok"), 1);
    EXPECT_EQ(ModalWindows().size(), 1u) << "the next row's dialog";
}

// Eight kana are 24 bytes in UTF-8 but 8 UTF-16 units, and so allowed. The bytes CC 81 are U+0301,
// a combining acute accent, which the field drops. Spaces count like letters: " Mika  " has 7
// units, and three spaces alone make a name that can be confirmed.
INSTANTIATE_TEST_SUITE_P(
    Names, InputNameTest,
    ::testing::Values(NameCase{"Empty", "", "", false},
                      NameCase{"EightLetters", "abcdefgh", "abcdefgh", true},
                      NameCase{"NineLetters", "abcdefghi", "abcdefghi", false},
                      NameCase{"EightKana", "ミカミカミカミカ", "ミカミカミカミカ", true},
                      NameCase{"NineKana", "ミカミカミカミカミ", "ミカミカミカミカミ", false},
                      NameCase{"CombiningMarkRefused", "Mika\xCC\x81", "Mika", true},
                      NameCase{"SpacesKept", " Mika  ", " Mika  ", true},
                      NameCase{"OnlySpaces", "   ", "   ", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The character

TEST_F(TutorialCommandsTest, ThePickersStartAnnouncementIsIgnoredWhileTheProfileNamesNoCharacter) {
    Play(CharacterRows);
    // Ten frames are time enough for the picker's announcement to be mistaken for a choice, which
    // would show as a detail panel and a dismissed picker.
    Step(10);
    EXPECT_EQ(Live<FakePicker>().size(), 1u);
    EXPECT_TRUE(Live<FakeDetail>().empty()) << "no detail without a tap";
    FakeDetail* detail = Pick(1);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->shown->ID(), 1);
    EXPECT_TRUE(Live<FakePicker>().empty()) << "the picker is dismissed";
}

TEST_F(TutorialCommandsTest, APickerStartingWithACharacterOpensItsDetailAtOnce) {
    // The usual profile but with CharacterID 2: now the announcement at the start names a
    // character and is treated like a tap on its row.
    NuvelaData::UserDataManager().Set(Db::Users::UserData(Dravo::Json::JsonNode::Parse(
        R"({"ID":0,"Uid":"","Name":"","CharacterID":2,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":0})")));
    Play(CharacterRows);
    Step(2);
    const auto details = Live<FakeDetail>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->shown->ID(), 2);
}

TEST_F(TutorialCommandsTest, ClosingTheDetailPlaysCancelAndOpensAFreshPickerWhileTheWaitGoesOn) {
    Play(CharacterRows);
    Step(2);
    // Three rounds with characters 1, 2 and 1. A subscription left over from an earlier round
    // would show as a second picker or as more than one "Cancel" in a round, since the count has
    // to equal the round's number.
    for (int round = 1; round <= 3; ++round) {
        FakeDetail* detail = Pick(round % 2 == 1 ? 1 : 2);
        ASSERT_NE(detail, nullptr) << "round " << round;
        detail->Close();
        Step(30);
        EXPECT_EQ(Plays("Cancel"), round);
        EXPECT_EQ(Live<FakePicker>().size(), 1u) << "round " << round;
        EXPECT_TRUE(Live<FakeDetail>().empty());
        EXPECT_FALSE(Shown("after"));
    }
    // Closing chooses nothing, so after three rounds the server has not been asked and "Ok" has
    // not been played.
    EXPECT_TRUE(Client().Posts().empty());
    EXPECT_EQ(Plays("Ok"), 0);
}

TEST_F(TutorialCommandsTest, ASuccessStoresTheIdentityTakesFourCollectionsAndJumpsToTheChosensLabel) {
    // The name as the name row would have stored it, with its spaces; it must reach the server
    // untrimmed.
    engine::PlayerPrefs::SetString(PrefKey::TutorialName, " Mika ");
    auto& users = NuvelaData::UserDataManager();
    std::map<std::string, const void*> before;
// QX_USER_COLLECTIONS applies a macro to the collections of the user data. This one notes the
// address of each under its property name, so a collection replaced later can be told by its new
// address.
#define QX_SNAPSHOT(Property, Type, List, Place) before[#Property] = users.Property().get();
    QX_USER_COLLECTIONS(QX_SNAPSHOT)
#undef QX_SNAPSHOT
    Client().Enqueue(ScriptedReply::Answer(Created()));
    Play(CharacterRows);
    Step(2);
    FakeDetail* detail = Pick(1);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    Step(60);

    ASSERT_EQ(PostsTo("api/users/add"), 1);
    const auto& post = Client().Posts()[0];
    EXPECT_EQ(FormValue(post, "name"), " Mika ");
    // The choice goes out as 1 while the scripted answer records 2. From here on, a 1 or "mito"
    // follows the player's choice, and a 2 or "凛" follows the server.
    EXPECT_EQ(FormValue(post, "character_id"), "1");
    EXPECT_EQ(FormValue(post, "lang"), "ja");
    EXPECT_EQ(Plays("Ok"), 1);

    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId, -1), 5001);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserUid, "<none>"), "uid-new");
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken, "<none>"), "token-new");
    // The server's 2 is stored and not the 1 that was sent.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UrgeSelectedCharacterD, -1), 2);

    std::vector<std::string> replaced;
// Compares the addresses with those noted before and gathers the names of the collections that are
// new. The expected names stand in the order in which the macro lists them.
#define QX_CHANGED(Property, Type, List, Place) \
    if (users.Property().get() != before[#Property]) replaced.push_back(#Property);
    QX_USER_COLLECTIONS(QX_CHANGED)
#undef QX_CHANGED
    EXPECT_EQ(replaced, (std::vector<std::string>{"UserCharacterData", "UserItemData", "UserStaffData", "UserLevelData"}));
    // The profile is taken from the reply as well: Money was 0 before.
    EXPECT_EQ(users.Data().Money(), 300);

    EXPECT_EQ(Text("player_name"), " Mika ");
    EXPECT_EQ(Text("selected_character"), "凛") << "the character the server recorded";
    EXPECT_TRUE(Shown("mito's")) << "the label of the character chosen";
    EXPECT_FALSE(Shown("after"));
    EXPECT_FALSE(Shown("rin's"));
    EXPECT_TRUE(LogContains("Tutorial_mito"));
    EXPECT_TRUE(Live<FakePicker>().empty());
}

// A character the chapters hold no greeting for (another world's): one warning naming the label,
// no jump, and the scenario goes on at the row after the command.
TEST_F(TutorialCommandsTest, ACharacterWithoutALabelWarnsOnceAndGoesOnAtTheNextRow) {
    // Character 1 now has the Spell "sora", so the label looked for is "Tutorial_sora", which the
    // sheet below does not contain. The account is still created, as the stored token shows.
    NuvelaData::MasterDataManager().SetMaster(std::make_shared<const Db::MasterData>(Dravo::Json::JsonNode::Parse(
        R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"sora","Name":"空"},)"
        R"({"ID":2,"SelectablePeriod":0,"Spell":"rin","Name":"凛"}]})")));
    Client().Enqueue(ScriptedReply::Answer(Created()));
    // The next row ends the scenario before the labels that a jump would reach.
    Play("SelectCharacter\nText\t\t\t\tafter\tNext\nEndScenario\n"
         "*Tutorial_rin\nText\t\t\t\trin's\tNext\n"
         "*Tutorial_mito\nText\t\t\t\tmito's\tNext\n");
    Step(2);
    FakeDetail* detail = Pick(1);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    Step(60);

    ASSERT_EQ(PostsTo("api/users/add"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken, "<none>"), "token-new");
    // One warning has to name the label, and no error line may mention a label, so a missing
    // greeting is reported as something to be expected and not as a failed jump.
    std::vector<std::string> warned;
    for (const auto& line : LogTexts(engine::LogType::Warning))
        if (line.find("Tutorial_sora") != std::string::npos) warned.push_back(line);
    ASSERT_EQ(warned.size(), 1u);
    for (const auto& line : LogTexts(engine::LogType::Error))
        EXPECT_EQ(line.find("label"), std::string::npos) << line;
    EXPECT_TRUE(Shown("after")) << "the next row";
    EXPECT_FALSE(Shown("rin's"));
    EXPECT_FALSE(Shown("mito's"));
    EXPECT_TRUE(Live<FakePicker>().empty());
}

TEST_F(TutorialCommandsTest, ARefusalOpensThePickerAgainOnceItsDialogHasClosed) {
    engine::PlayerPrefs::SetString(PrefKey::TutorialName, "Mika");
    Client().Enqueue(ScriptedReply::Answer(R"({"Result":{"Status":"Error","Message":"name taken","Code":"400"}})"));
    Client().Enqueue(ScriptedReply::Answer(Created()));
    Play(CharacterRows);
    Step(2);
    FakeDetail* detail = Pick(2);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    // Sixty frames leave time for a picker that opens too early; it has to stay away while the
    // error dialog is up.
    Step(60);
    EXPECT_EQ(ModalWindows().size(), 1u) << "the error dialog";
    EXPECT_TRUE(Live<FakePicker>().empty()) << "nothing over the dialog";
    CloseTopDialog();
    Step(5);
    EXPECT_EQ(Live<FakePicker>().size(), 1u);
    // A refusal leaves nothing behind: no identity in the preferences and no player name in the
    // scenario, while the row goes on holding the scenario.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::UserId));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::UserToken));
    EXPECT_EQ(Text("player_name"), "");
    EXPECT_FALSE(Shown("after"));

    // The player tries again and gets through.
    detail = Pick(2);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    Step(60);
    // The second attempt is a post of its own, and now both the choice and the server's record are
    // character 2, so the label is "Tutorial_rin".
    EXPECT_EQ(PostsTo("api/users/add"), 2);
    EXPECT_TRUE(Shown("rin's"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId, -1), 5001);
}

// "Success" goes on and "Error" reopens after its dialog; a status of no meaning is the error path
// too, with no dialog to wait for.
TEST_F(TutorialCommandsTest, AnAnswerOfAnotherStatusOpensThePickerAgain) {
    engine::PlayerPrefs::SetString(PrefKey::TutorialName, "Mika");
    Client().Enqueue(ScriptedReply::Answer(R"({"Result":{"Status":"Busy","Message":"","Code":"200"}})"));
    Play(CharacterRows);
    Step(2);
    FakeDetail* detail = Pick(2);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    Step(60);
    // One post, because the command does not repeat a request that was answered; it hands the
    // decision back to the player through the new picker.
    EXPECT_EQ(PostsTo("api/users/add"), 1);
    EXPECT_EQ(Live<FakePicker>().size(), 1u) << "one fresh picker";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::UserId));
    EXPECT_FALSE(Shown("after"));
}

TEST_F(TutorialCommandsTest, AFailedPostOpensThePickerAgainOnceTheConnectionErrorHasClosed) {
    engine::PlayerPrefs::SetString(PrefKey::TutorialName, "Mika");
    // A post that fails in transport is tried five times, so these failures use up the first
    // attempt and the sixth reply serves the second.
    for (int i = 0; i < 5; ++i) Client().Enqueue(ScriptedReply::Fail(http::FailureKind::NoConnection));
    Client().Enqueue(ScriptedReply::Answer(Created()));
    Play(CharacterRows);
    Step(2);
    FakeDetail* detail = Pick(1);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    // Waits for the dialog itself, 600 frames at most, so the test does not depend on how the five
    // tries are spread over time.
    for (int i = 0; i < 600 && LiveOf("ConfirmScreen") == 0; ++i) Step(1);
    ASSERT_EQ(LiveOf("ConfirmScreen"), 1) << "the connection-error dialog";
    EXPECT_EQ(PostsTo("api/users/add"), 5);
    // Sixty more frames with the dialog open, in which neither panel may come up over it.
    Step(60);
    EXPECT_TRUE(Live<FakePicker>().empty()) << "nothing over the dialog";
    EXPECT_TRUE(Live<FakeDetail>().empty());
    CloseTopDialog();
    Step(5);
    ASSERT_EQ(Live<FakePicker>().size(), 1u) << "one fresh picker";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::UserId));
    EXPECT_FALSE(Shown("after"));
    EXPECT_FALSE(Shown("mito's"));

    detail = Pick(1);
    ASSERT_NE(detail, nullptr);
    detail->Enter();
    Step(60);
    // 5 + 1 = 6: the second attempt needed a single try, and the failed one was not sent again
    // behind the player's back.
    EXPECT_EQ(PostsTo("api/users/add"), 6);
    EXPECT_TRUE(Shown("mito's"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId, -1), 5001);
    EXPECT_TRUE(Live<FakePicker>().empty());
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario::Testing
