#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/story/ClubScenes.h"
#include "content/story/CommandPanels.h"
#include "content/story/HeartGauge.h"
#include "content/story/SampleAvatars.h"
#include "content/story/Scenario.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/server/network/ServerSettings.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "game/story/panels/SelvoraAvatarPresentDetail.h"
#include "game/story/panels/SelvoraOrderItem.h"
#include "game/story/panels/SelvoraOrderPanel.h"
#include "game/story/panels/SelvoraPresentDetail.h"
#include "game/story/panels/SelvoraScenarioStart.h"
#include "game/story/panels/SelvoraStillViewer.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scenario/DefaultCustomCommands.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/CatalogSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/http/IHttpClient.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/Ui.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Scenario {
namespace {

using Selvora::Scripts::Scenario::CustomCommandManager;
using Selvora::Scripts::Settings::PrefKey;
namespace Ui = Selvora::Scripts::Ui;

// Reads in binary mode, so the bytes reach the parser unchanged. A file that cannot be opened
// gives an empty string rather than an error; for the catalogue index, the JSON parse then throws.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The chapters of the catalogue label the start hook downloads, "Game" first.
std::vector<std::shared_ptr<const scenario::ChapterData>> CatalogueChapters() {
    // Two lookups lead to a chapter: the label lists addresses, and "Assets" maps an address to an
    // entry whose Path is relative to the content root. `at` throws on a missing key, so a broken
    // index ends the test instead of yielding fewer chapters.
    const std::filesystem::path root = assets::CatalogSettings::DefaultContentRoot();
    const boost::json::value index = boost::json::parse(ReadFile(root / "catalog/catalog.json"));
    std::vector<std::shared_ptr<const scenario::ChapterData>> chapters;
    for (const auto& address : index.at("Labels").at("ScenarioContents").as_array()) {
        // Addresses under the label but outside the chapters folder are passed over, since their
        // files are not parsed as chapters.
        if (!address.as_string().starts_with("Scenario/Chapters/")) continue;
        const auto& entry = index.at("Assets").at(address.as_string());
        chapters.push_back(std::make_shared<const scenario::ChapterData>(
            scenario::ChapterData::Parse(ReadFile(root / std::string(entry.at("Path").as_string())))));
    }
    return chapters;
}

// Gives null when the catalogue has no chapter of that name; the caller asserts on it before
// reading the sheets.
std::shared_ptr<const scenario::ChapterData> GameChapter() {
    for (auto& chapter : CatalogueChapters())
        if (chapter->Name == "Game") return chapter;
    return nullptr;
}

// One pass over the rows gathers labels, jump targets and used commands, and the comparisons come
// afterwards. They cannot be made row by row, because a jump may name a label that stands further
// down or on another sheet.
TEST(ClubSheet, UsesOnlyKnownCommandsAndJumpsOnlyToItsOwnLabels) {
    const auto chapter = GameChapter();
    ASSERT_NE(chapter, nullptr);
    namespace Id = scenario::CommandId;
    // A command must be in this set or in the registrar's. An engine command used in the sheet for
    // the first time has to be added here.
    const std::set<std::string> engineIds{std::string(Id::Text),     std::string(Id::Character),
                                          std::string(Id::Jump),     std::string(Id::Param),
                                          std::string(Id::JumpIf),   std::string(Id::EndScenario),
                                          std::string(Id::Selection)};
    const std::set<std::string> registrarIds(CustomCommandManager::CommandIds.begin(),
                                             CustomCommandManager::CommandIds.end());
    // The cell a row names its jump in.
    const std::vector<std::pair<std::string, std::string>> jumpCells{{"Jump", "Arg1"},
                                                                     {"JumpIf", "Arg3"},
                                                                     {"Selection", "Arg1"},
                                                                     {"SelvoraSelectionTalk", "Arg1"},
                                                                     {"SelvoraSelectionQuestion", "Arg1"}};
    std::set<std::string> labels, jumps, used, gaugeArgs;
    for (const auto& sheet : chapter->Sheets) {
        for (const scenario::SheetRow& row : sheet.Rows) {
            const std::string command = row.ParseCellOptional("Command", "");
            // A label row such as "*Game" is stored as "Game", the form in which the jump cells
            // name it. It is no command, so it skips the command check.
            if (command.starts_with("*")) {
                labels.insert(command.substr(1));
                continue;
            }
            used.insert(command);
            EXPECT_TRUE(engineIds.contains(command) || registrarIds.contains(command))
                << row.Describe(command);
            // The table tells which cell holds the target: for a JumpIf row it is Arg3, for the
            // others Arg1. A new command that jumps needs an entry, or its targets go unchecked.
            for (const auto& [id, cell] : jumpCells)
                if (command == id) jumps.insert(row.ParseCellOptional(cell, ""));
            if (command == CustomCommandManager::CommandSelvoraHeartGauge)
                gaugeArgs.insert(row.ParseCellOptional("Arg1", ""));
        }
    }
    for (const std::string& jump : jumps) EXPECT_TRUE(labels.contains(jump)) << "no label " << jump;
    // These labels are named by code and might not appear in any jump cell, so the loop above need
    // not notice if the sheet lost one.
    for (std::string_view label :
         {std::string_view("Game"), CustomCommandManager::ScenarioMenuLabelTalk,
          CustomCommandManager::ScenarioMenuLabelQuestion, CustomCommandManager::ScenarioMenuLabelOrder,
          CustomCommandManager::ScenarioMenuLabelPresent})
        EXPECT_TRUE(labels.contains(std::string(label))) << label;
    // Every club command has its row: the registrar's ids before the tutorial's four.
    for (std::size_t i = 0; i + 4 < CustomCommandManager::CommandIds.size(); ++i)
        EXPECT_TRUE(used.contains(std::string(CustomCommandManager::CommandIds[i])))
            << CustomCommandManager::CommandIds[i];
    // Compared as a whole set, so a missing argument and an unexpected extra one both fail.
    EXPECT_EQ(gaugeArgs, (std::set<std::string>{"Open", "Update", "CountUp"}));
}

// The scenario host's template as the manager instantiates it: the registrar holds the club's
// widgets and templates, the gauge (hidden) lies under the input object, the start panel (hidden)
// over the choices, where its button takes the tap.
class ScenarioHookTest : public qx::testing::EngineTest {
protected:
    // Both registrations have to be done before the test loads the template by its name.
    void SetUp() override {
        EngineTest::SetUp();
        Content::Club::Register(GetEngine());
        Content::Scenario::Register(GetEngine());
    }
};

TEST_F(ScenarioHookTest, GivesTheRegistrarTheClubsWidgetsAndTemplates) {
    const engine::Template* hook = GetEngine().Resources().Load("Hook/ScenarioManager/ScenarioHook");
    ASSERT_NE(hook, nullptr);
    engine::GameObject& root = engine::Instantiate(*hook);
    // The `true` includes inactive children in the search, so the registrar is found even on a
    // part that is switched off.
    auto* registrar = root.GetComponentInChildren<CustomCommandManager>(true);
    ASSERT_NE(registrar, nullptr);
    // The loop walks over pointers to the four fields, so each field is read from the instantiated
    // copy, and it asks just that something was assigned.
    for (const auto* made : {&registrar->_selvoraOrderPanel, &registrar->_selvoraPresentDetail,
                             &registrar->_selvoraAvatarPresentDetail, &registrar->_selvoraStillViewer})
        EXPECT_NE(*made, nullptr);
    engine::GameObject* gauge = registrar->_selvoraHeartGauge.Get();
    engine::GameObject* start = registrar->_selvoraScenarioStart.Get();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(gauge->GetComponent<Ui::SelvoraHeartGauge>(), nullptr);
    ASSERT_NE(start->GetComponent<Ui::SelvoraScenarioStart>(), nullptr);
    EXPECT_FALSE(gauge->activeSelf());
    EXPECT_FALSE(start->activeSelf());
    // An animator without a controller has nothing to play, so its presence alone is not enough.
    for (const char* part : {"Point", "Love"}) {
        auto* animator = gauge->transform().Find(part)->GetComponent<anim::Animator>();
        ASSERT_NE(animator, nullptr) << part;
        EXPECT_NE(animator->runtimeAnimatorController(), nullptr) << part;
    }
    engine::GameObject* canvas = registrar->_scenarioUiCanvas.Get();
    ASSERT_NE(canvas, nullptr);
    const engine::Transform* input = canvas->transform().Find(scenario::ScenarioInput::ObjectName);
    const engine::Transform* choices = canvas->transform().Find("Selections");
    ASSERT_NE(input, nullptr);
    ASSERT_NE(choices, nullptr);
    // Sibling indexes can be compared only under one parent, so the shared canvas is checked
    // first.
    EXPECT_EQ(gauge->transform().parent(), &canvas->transform());
    EXPECT_EQ(start->transform().parent(), &canvas->transform());
    // Later siblings are drawn over earlier ones and meet a tap first. With the order gauge,
    // input, choices, start panel the indexes would be 0, 1, 2 and 3: the gauge lies below the
    // input object and leaves it the taps, while the start panel lies above the choices.
    EXPECT_LT(gauge->transform().GetSiblingIndex(), input->GetSiblingIndex());
    EXPECT_GT(start->transform().GetSiblingIndex(), choices->GetSiblingIndex());
}

// The order is that of the menu's buttons, because the value is used as an index into them: Talk
// is 0 and Present is 3. Reordering one side without the other would play the wrong action.
enum class Action { Talk, Question, Order, Present };

// The club's content on the stand-in: a persistent scenario engine booted from the catalogue's
// chapters with both registrars and its UI as the scenario host places it (the gauge, the input
// object, the choice buttons, the start panel, the panels' templates); the scenario scene with
// its avatar.
class ClubSheetTest : public Content::Shell::StandinShellFixture {
protected:
    static constexpr const char* ExitPath = "api/clubs/exit_shop";

    void SetUp() override {
        StandinShellFixture::SetUp();
        // The voices the sheet plays are the catalogue's.
        catalog = std::make_unique<assets::Catalog>();
        // Stored preferences can outlast a test, so a count left from before must not decide what
        // the club base does.
        engine::PlayerPrefs::DeleteKey(PrefKey::ActionCount);
        HoldTheWorldsCollections();
        engine::GameObject& root = engine::GameObject::Create("ScenarioHook");
        // The visit moves between scenes while the fixture keeps using the engine and the event
        // system, so their common root must survive scene loads.
        root.DontDestroyOnLoad();
        events = engine::GameObject::Create("EventSystem", &root.transform()).AddComponent<ui::EventSystem>();
        engine::GameObject& engines = engine::GameObject::Create("Engines", &root.transform());
        play = engines.AddComponent<scenario::PlayEngine>();
        engines.AddComponent<Selvora::Scripts::Scenario::DefaultCustomCommands>();
        auto* registrar = engines.AddComponent<CustomCommandManager>();
        engine::GameObject& canvas = engine::GameObject::Create("Ui", &root.transform());
        canvas.AddComponent<ui::Canvas>()->SetSortingOrder(50);
        canvas.AddComponent<ui::GraphicRaycaster>();
        // The gauge, the input object, the choices and the start panel are created in this order
        // on purpose: it becomes their sibling order, the one the template test above demands.
        // Placing the gauge after the input object would lay it over the area that takes the line
        // taps.
        registrar->_selvoraHeartGauge = &HeartGauge::Place(canvas);
        engine::GameObject& input =
            engine::GameObject::Create(scenario::ScenarioInput::ObjectName, &canvas.transform());
        input.AddComponent<ui::RectTransform>()->Stretch();
        // Fully transparent, yet still a graphic over the whole canvas: the raycaster needs one to
        // hit before a tap can reach the input component.
        input.AddComponent<ui::Image>()->SetColor({0, 0, 0, 0});
        input.AddComponent<scenario::ScenarioInput>()->SetEngine(*play);
        engine::GameObject& choices = engine::GameObject::Create("Selections", &canvas.transform());
        choices.AddComponent<ui::RectTransform>()->Stretch();
        // Choice buttons appear under this object, which puts them above the input object and
        // below the start panel.
        play->GetSelection().SetButtonParent(&choices.transform());
        registrar->_selvoraScenarioStart = &CommandPanels::PlaceScenarioStart(canvas);
        registrar->_scenarioUiCanvas = &canvas;
        // The registrar gets its panel templates before the boot, so its fields are filled by the
        // time a command asks for one.
        CommandPanels::Give(*registrar);
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        for (auto& chapter : CatalogueChapters()) scenarios->AddChapter(chapter);
        play->BootFromExportData(scenarios, "");
        RunFrames(2);
        // Subscribed after the boot, so it notes the scene moves that come later, by file name and
        // in order of arrival.
        moves = Navigation().Navigated().AsObservable().Subscribe([this](const Service::Argument& argument) {
            arrived.push_back(argument->AfterScene()->FileName());
        });
    }
    void TearDown() override {
        // The handler writes into a member of this fixture, so it is cut off before the base class
        // takes the rest down.
        moves.Dispose();
        StandinShellFixture::TearDown();
    }
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        SampleAvatars::Register(engine);
        CommandPanels::Register(engine);
        ClubScenes::Register(engine);
    }

    // The player's characters and costumes as the login's download holds them.
    void HoldTheWorldsCollections() {
        namespace Users = Selvora::VxModule::Database::Users;
        // The three collections leave the callback as text, so nothing outside it refers to the
        // server's live data. Each is wrapped in an object under its own key, the shape its data
        // class is built from. The player's side gets a copy that does not follow later edits to
        // the world, so this has to be called again after one.
        std::string characters, owned, worn;
        Server().WithWorld([&](qx::standin::World& world) {
            const auto& data = world.Find(SampleId)->data;
            characters =
                boost::json::serialize(boost::json::object{{"UserCharacters", data.at("UserCharacters")}});
            owned = boost::json::serialize(
                boost::json::object{{"UserProssessionAvatars", data.at("UserProssessionAvatars")}});
            worn = boost::json::serialize(
                boost::json::object{{"UserCharacterAvatars", data.at("UserCharacterAvatars")}});
        });
        User().SetUserCharacterData(std::make_shared<const Users::UserCharacterData>(Parse(characters)));
        User().SetUserProssessionAvatarData(
            std::make_shared<const Users::UserProssessionAvatarData>(Parse(owned)));
        User().SetUserCharacterAvatarData(
            std::make_shared<const Users::UserCharacterAvatarData>(Parse(worn)));
    }

    // What the club base sets before it moves to the scenario scene.
    void StartVisit() {
        // The count is set to 0 both as an engine parameter and as the stored preference; the
        // visit's own count-up must later turn the stored one into 1. The move at the end is just
        // started here, and the waiting is left to PlayVisit.
        auto& p = play->GetParam();
        p.SetParameterInt("ActionCount", 0);
        p.SetParameterString("player_name", "サンプル部長");
        p.SetParameterBoolean("ScenarioStart", false);
        p.SetParameterString("selected_character", "水無瀬 あおい");
        p.SetParameterBoolean("IsTutorialCompleted", true);
        engine::PlayerPrefs::SetInt(PrefKey::ActionCount, 0);
        Execute(S::Selvora_Scenes_Scenario);
    }

    // Without a connection there is nothing to wait for, so the answer is false.
    static bool CallsInFlight() {
        const auto* connection = Selvora::VxModule::Network::ServerConnection::Current();
        return connection != nullptr && connection->Client()->InFlight() > 0;
    }
    // A closed panel can still be found while its destruction is pending, and a hidden one is not
    // on offer. Both are skipped, so a tap does not go to a panel that is on its way out. Null
    // means that no such panel is showing.
    template <class T>
    T* LivePanel() {
        for (auto* panel : engine::FindObjectsOfType<T>())
            if (!panel->gameObject().isDestroyPending() && panel->gameObject().activeInHierarchy())
                return panel;
        return nullptr;
    }
    // The tap goes through the event system instead of calling the button's handler, so it can
    // miss, as a player's tap on a covered object would. A tap that reaches its target is noted by
    // name for the failure message; a miss returns false and leaves no trace.
    bool TapObject(engine::GameObject* target) {
        if (target == nullptr || !events->Tap(*target).reached()) return false;
        taps.push_back(target->name());
        return true;
    }
    bool TapButton(ui::Button* button) { return button != nullptr && TapObject(&button->gameObject()); }

    // One tap as a player makes it, on what the screen offers now: a panel's button, a choice
    // (the menu's for the action, else the first), the line. False when nothing takes a tap.
    bool TapWhatIsOffered(Action action) {
        // Panels are tried before choices, and choices before the line, because the upper layers
        // cover the lower ones. Once a panel is found, its branch returns even if it has no button
        // to tap, so nothing beneath it is tried in that round; the caller simply asks again
        // later.
        if (auto* panel = LivePanel<Ui::SelvoraOrderPanel>()) {
            auto* row = panel->GetComponentInChildren<Ui::SelvoraOrderItem>();
            return row != nullptr && TapButton(row->_btnOrder.Get());
        }
        if (auto* detail = LivePanel<Ui::SelvoraPresentDetail>()) {
            // Yes is taken when it can be pressed; otherwise No closes the panel, so the visit
            // goes on either way.
            ui::Button* yes = detail->_buttonYes.Get();
            return TapButton(yes != nullptr && yes->interactable() ? yes : detail->_buttonNo.Get());
        }
        if (auto* popup = LivePanel<Ui::SelvoraAvatarPresentDetail>())
            return TapButton(popup->_buttonNo.Get());
        if (auto* viewer = LivePanel<Ui::SelvoraStillViewer>()) return TapButton(viewer->_buttonClose.Get());
        if (auto* start = LivePanel<Ui::SelvoraScenarioStart>())
            return TapButton(start->_btnScenarioStart.Get());
        // The first set of choices in a visit is the menu, where the action picks the button:
        // Order takes index 2. Later sets are the follow-up answers, where index 0 will do.
        // `menuChosen` tells the two apart and must be reset before another visit. An index beyond
        // the buttons gives false instead of reading past the end.
        if (auto buttons = play->GetSelection().Buttons(); !buttons.empty()) {
            const std::size_t index = menuChosen ? 0 : static_cast<std::size_t>(action);
            menuChosen = true;
            return index < buttons.size() && TapObject(buttons[index]);
        }
        // Comes last, since a line may still be waiting while choices or a panel are already up.
        // Both states take a tap on the input object.
        if (play->GetPage().IsTyping() || play->GetPage().IsWaitingInput())
            return TapObject(engine::GameObject::Find(scenario::ScenarioInput::ObjectName));
        return false;
    }

    // Taps through the visit, each tap once no call is in flight, until its exit call has been
    // answered and the player is back at the club base; at most 60 s of wall time.
    bool PlayVisit(Action action) {
        // The log goes on growing from visit to visit, so the exit call is recognised by the
        // number rising above this one.
        const std::size_t exits = LogAt(ExitPath).size();
        // A steady clock is used, so a change of the system time cannot shorten or stretch the
        // limit.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            Pump();
            // The stored count is read before it is overwritten, because the test needs the
            // visit's own value. The overwrite has to come before the wait for the answer: with 1
            // still stored, the club base would resume the scenario on arrival and the route would
            // not end there.
            if (LogAt(ExitPath).size() > exits) {
                // The visit's last action used: the club base stays instead of resuming.
                countAtExit = engine::PlayerPrefs::GetInt(PrefKey::ActionCount);
                engine::PlayerPrefs::SetInt(PrefKey::ActionCount,
                                            play->GetParam().GetParameterInt("MaxActionCount"));
                UntilAnswered(ExitPath, exits + 1);
                Until([&] { return !arrived.empty() && arrived.back() == "CosBase"; });
                return !arrived.empty() && arrived.back() == "CosBase";
            }
            // While a call is open, the loop just pumps on and leaves the screen alone until the
            // answer has come.
            if (CallsInFlight()) continue;
            // After a tap that landed, five frames let the screen change before the next look at
            // it. When nothing took a tap, the loop pumps once and tries again.
            if (TapWhatIsOffered(action)) RunFrames(5);
        }
        return false;
    }
    // The record covers all visits since the boot, so reading starts at `recordFrom`. Speaker and
    // text are joined with a colon, the form in which the expected lines are written.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const auto& record = play->Record();
        for (std::size_t i = recordFrom; i < record.size(); ++i)
            if (record[i].What == scenario::PlayEvent::Kind::Text)
                lines.push_back(record[i].Speaker + ":" + record[i].Text);
        return lines;
    }
    // The lines, the taps and the problems logged, for a failure's message.
    std::string Played() const {
        // Lists other kinds of events along with the text lines, their kind as a number, to show
        // where a visit got stuck.
        std::string text = "played:";
        const auto& record = play->Record();
        for (std::size_t i = recordFrom; i < record.size(); ++i)
            text += "\n  " + std::to_string(static_cast<int>(record[i].What)) + " " + record[i].Speaker +
                    " " + record[i].Text;
        text += "\ntaps:";
        for (const std::string& tap : taps) text += " " + tap;
        for (auto type : {engine::LogType::Warning, engine::LogType::Error})
            for (const std::string& line : LogTexts(type)) text += "\nlogged: " + line;
        return text;
    }
    // Compares whole lines including the speaker; a part of a line does not count.
    bool Shown(const std::string& line) const {
        for (const std::string& shown : Lines())
            if (shown == line) return true;
        return false;
    }

    std::unique_ptr<assets::Catalog> catalog;
    // This pointer and the next are not owned: the components belong to objects under the
    // persistent root.
    ui::EventSystem* events = nullptr;
    scenario::PlayEngine* play = nullptr;
    std::vector<std::string> arrived;
    rx::Disposable moves;
    // Starts at -1, which no count gives, so a visit that never reached its exit is not taken for
    // one that counted nothing.
    int countAtExit = -1;
    bool menuChosen = false;
    // Index of the current visit's first entry in the engine's record; set before a visit starts.
    std::size_t recordFrom = 0;
    std::vector<std::string> taps;
};

// The rows share one server and one engine, so every number that grows is compared with a value
// taken at the start of its row.
TEST_F(ClubSheetTest, OneVisitOfEachActionPlaysByTapsToTheExit) {
    // The sample character stands on step 60 with 605 affection and 303 contribution; step 61
    // asks 610 and 305. A reaction is the character's last line before the farewell.
    constexpr const char* Farewell = "レイヤー:ありがとうございました。またお越しください！";
    // At 605 affection the character is 5 short of step 61. The last row starts at 610, which
    // already meets that part and leaves the contribution 2 short, at 303 of 305, for the order to
    // make up. Its last line is then the episode's and not the farewell.
    struct Case {
        const char* name;
        Action action;
        std::int64_t affection;
        bool holdsCostume;     // the costume of the character's current chapter
        const char* call;      // the action's own call
        std::size_t sent;      // how many of it the visit sends
        const char* reaction;  // none: the reply comes from the draw
        const char* last;      // the visit's last line
    };
    const Case cases[] = {
        {"talk", Action::Talk, 605, false, "api/clubs/talk", 1, nullptr, Farewell},
        {"question", Action::Question, 605, false, "api/clubs/question", 1, nullptr, Farewell},
        {"order", Action::Order, 605, false, "api/clubs/order", 1,
         "レイヤー:ありがとうございます！すぐにお持ちしますね。", Farewell},
        // The sample player does not hold the costume of Aoi's current chapter: its making is shown.
        {"present", Action::Present, 605, false, "api/clubs/present", 0,
         "レイヤー:そうですか……またの機会に。", Farewell},
        {"present of a costume held", Action::Present, 605, true, "api/clubs/present", 1,
         "レイヤー:わあ、うれしい！大切にしますね。", Farewell},
        {"an order that reaches the next step", Action::Order, 610, false, "api/clubs/play_episode", 1,
         "レイヤー:あの……見てほしいものがあるんです。", "水無瀬 あおい:第7章 あおいと衣装の約束 第1話"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
        // The visits change the character on the server, so step, affection and contribution are
        // written afresh for each row; without that, later rows would start from whatever the
        // earlier ones had earned.
        Server().WithWorld([&](qx::standin::World& world) {
            for (auto& character : world.Find(SampleId)->data.at("UserCharacters").as_array()) {
                if (character.at("CharacterID").as_int64() != 1) continue;
                character.as_object()["ScenarioLevelID"] = 60;
                character.as_object()["FavorabilityRating"] = c.affection;
                character.as_object()["DegreeOfContribution"] = 303;
            }
        });
        // The player's copy must follow the edit, or it would still show the numbers of the
        // previous row.
        HoldTheWorldsCollections();
        if (c.holdsCostume) {
            const auto costume = Selvora::Scripts::Utility::NuvelaExtensions::CurrentEpisodeAvatar(
                *Selvora::Scripts::Utility::NuvelaData::SelectedUserCharacterData());
            ASSERT_NE(costume, nullptr);
            // The costume is looked up rather than fixed, as it depends on the character's current
            // step. It is not taken away again afterwards, so a row that needs it missing has to
            // stand before this one.
            Server().WithWorld([&](qx::standin::World& world) {
                world.Find(SampleId)
                    ->data.at("UserProssessionAvatars")
                    .as_array()
                    .push_back({{"UserID", SampleId}, {"AvatarID", costume->AvatarID()}, {"Value", 1}});
            });
            HoldTheWorldsCollections();
        }
        // Marks where this row's part of the record begins, after the preparation and before the
        // visit.
        recordFrom = play->Record().size();
        menuChosen = false;
        taps.clear();
        arrived.clear();
        const std::size_t calls = LogAt(c.call).size();
        StartVisit();
        ASSERT_TRUE(PlayVisit(c.action)) << Played();
        EXPECT_EQ(arrived, (std::vector<std::string>{"Scenario", "CosBase"}));
        // The hub is the "Game" label. A second jump to it would mean that the visit had returned
        // to the menu for another action instead of leaving.
        int hubs = 0;
        for (std::size_t i = recordFrom; i < play->Record().size(); ++i)
            if (play->Record()[i].What == scenario::PlayEvent::Kind::Jump && play->Record()[i].Text == "Game")
                ++hubs;
        EXPECT_EQ(hubs, 1) << "one pass through the hub";
        const std::vector<std::string> lines = Lines();
        // A visit has at least a greeting, something in the middle and a closing line. The
        // assertion also protects `front()` and `back()`, which may not be called on an empty
        // list.
        ASSERT_GE(lines.size(), 3u) << Played();
        EXPECT_EQ(lines.front(), "レイヤー:いらっしゃいませ！");
        EXPECT_EQ(lines.back(), c.last) << Played();
        // Talk and question draw their reply, so those rows have no fixed line to look for.
        if (c.reaction) {
            EXPECT_TRUE(Shown(c.reaction)) << Played();
        }
        // Compared exactly, so a call sent twice fails too. For the present without the costume
        // the number must not move at all.
        EXPECT_EQ(LogAt(c.call).size(), calls + c.sent);
        // StartVisit stored 0, so 1 means that the visit counted up exactly once before its exit
        // call.
        EXPECT_EQ(countAtExit, 1) << "counted up";
        EXPECT_TRUE(LogTexts(engine::LogType::Error).empty()) << Played();
    }
}

}  // namespace
}  // namespace Content::Scenario
