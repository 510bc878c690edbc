#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/club/Characters.h"
#include "content/club/Club.h"
#include "framework/core/scene/NavigationArgument.h"
#include "game/club/characters/CharacterChangePanel.h"
#include "game/kit/items/CharacterRow.h"
#include "game/club/characters/BillingEpisodeRow.h"
#include "game/club/characters/CharacterScenarioRow.h"
#include "game/club/characters/CharacterViewScene.h"
#include "game/club/characters/CharacterReleasePanel.h"
#include "game/club/characters/CharacterScene.h"
#include "game/kit/panels/SceneTitleBar.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/purchase/ItemBuyConfPanel.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserItemData.h"
#include "game/story/replay/PlayStoryScene.h"
#include "platform/assets/CatalogSettings.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;

// An object marked for destruction can still be found by type, so such ones are skipped. Null
// means that none is in use, which the tests rely on to show that a panel has not opened.
template <class T>
T* Live() {
    for (auto* found : engine::FindObjectsOfType<T>())
        if (!found->gameObject().isDestroyPending()) return found;
    return nullptr;
}
// Counts by the same rule as Live, for the case where a second copy of a panel would otherwise go
// unnoticed.
template <class T>
int LiveCount() {
    int count = 0;
    for (auto* found : engine::FindObjectsOfType<T>())
        if (!found->gameObject().isDestroyPending()) ++count;
    return count;
}
// Raises the click event directly, so a covered button would still react; the tap test further
// down covers that. A failed assertion leaves this helper only, and the calling test goes on.
void Click(engine::Component& on, const char* path) {
    auto* found = on.transform().Find(path);
    ASSERT_NE(found, nullptr) << path;
    found->GetComponent<ui::Button>()->onClick().Invoke();
}

// The character screens on the shell's content with a master of its own.
class CharacterScenesTest : public Content::Shell::ChromeFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        RegisterCharacters(engine);
    }
    void SetUp() override {
        ChromeFixture::SetUp();
        Characters(5);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // IDs run from 1 to count without a gap, so the row at index i must hold ID i + 1. Called
    // again, it replaces the earlier master.
    void Characters(int count) {
        std::vector<std::string> rows;
        for (int id = 1; id <= count; ++id)
            rows.push_back(R"({"ID":)" + std::to_string(id) + R"(,"Name":"C)" + std::to_string(id) + R"(","Spell":"Aoi"})");
        SetMaster({{"Characters", rows}});
    }
    // Moves with that argument (none: the empty object) and runs until `arrivals` moves have arrived.
    void Go(S scene, std::optional<std::string> argument, int arrivals) {
        // A move that is redirected arrives twice, once at the scene asked for and once at the
        // roster, so the count is compared with the sum and not merely checked for a change.
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(
            SceneInfo::SceneName(scene), argument ? lang::Object::Make(*argument) : lang::Object(),
            Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 600 && arrivals_ < before + arrivals; ++i) RunFrames(1);
        // Fails when the frames ran out first. A further arrival after this point is not noticed
        // here, which is why callers expecting no redirect run more frames themselves.
        EXPECT_EQ(arrivals_, before + arrivals);
        RunFrames(2);
    }
    bool Active(S scene) { return SceneInfo::IsEqualScene(scene, GetEngine().Scenes().GetActiveScene()); }
};

// Five characters get one placeholder to make six, six get none, and seven are all shown, so six
// is a minimum and not a limit.
TEST_F(CharacterScenesTest, TheRosterFillsUpToSixWithPlaceholders) {
    struct Case {
        int characters;
        int placeholders;
    };
    for (const Case c : {Case{5, 1}, Case{6, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.characters);
        // The master is changed while Home is active, because the roster builds its rows on
        // arrival.
        Characters(c.characters);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosPlayerList));
        RunFrames(2);
        auto& contents = *engine::GameObject::Find("CharacterListScene")->transform().Find("Contents");
        ASSERT_EQ(contents.childCount(), c.characters + c.placeholders);
        for (int i = 0; i < contents.childCount(); ++i) {
            auto* row = contents.GetChild(i).GetComponent<Ui::CharacterRow>();
            // Placeholders carry no character row component and must come after the characters.
            ASSERT_EQ(row != nullptr, i < c.characters) << i;
            if (row) {
                EXPECT_EQ(row->CharacterProperty.Value()->ID(), i + 1);
            }
        }
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
}

TEST_F(CharacterScenesTest, AChangeButtonReplacesTheOpenMenuPanel) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosPlayerList));
    RunFrames(2);
    auto& scene = *engine::GameObject::Find("CharacterListScene");
    auto& menu = *scene.transform().Find("MenuParent");
    // Pressed twice in a row without a frame between, so the second press meets a panel that has
    // only just been created. One panel must be left.
    Click(scene.transform(), "CharacterChangeButton");
    Click(scene.transform(), "CharacterChangeButton");
    RunFrames(2);
    ASSERT_EQ(menu.childCount(), 1);
    EXPECT_NE(menu.GetChild(0).GetComponent<Ui::CharacterChangePanel>(), nullptr);
    // A different button must also clear the panel that is open, not add its own beside it.
    Click(scene.transform(), "UrgeChangeButton");
    RunFrames(2);
    ASSERT_EQ(menu.childCount(), 1);
    EXPECT_NE(menu.GetChild(0).GetComponent<Ui::UrgeChangePanel>(), nullptr);
}

// A player taps the rows one by one: each of the roster's rows, and each of the favourite panel's
// rows over them, takes its own tap (none lies under another row, nor under the scene below a
// popup).
TEST_F(CharacterScenesTest, EveryRowOfTheRosterAndOfItsFavouritePanelTakesItsOwnTap) {
    // Probing needs an event system, which this test creates for itself; the others raise click
    // events directly and do without one.
    auto* events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    // Six characters fill the roster without a placeholder, which has no character row to tap.
    Characters(6);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosPlayerList));
    RunFrames(2);
    auto& scene = *engine::GameObject::Find("CharacterListScene");
    // Unlike Click, this asks the event system what a tap on the button would meet, so a
    // neighbouring row or a popup lying over it makes the check fail. The description in the
    // message tells what happened to the tap.
    const auto eachTakesItsTap = [&](engine::Transform& list, const char* button) {
        ASSERT_EQ(list.childCount(), 6);
        for (int i = 0; i < list.childCount(); ++i) {
            auto* target = list.GetChild(i).Find(button);
            ASSERT_NE(target, nullptr) << i;
            const ui::TapResult probe = events->Probe(target->gameObject());
            EXPECT_TRUE(probe.reached()) << button << " " << i << ": " << probe.Describe();
        }
    };
    eachTakesItsTap(*scene.transform().Find("Contents"), "CharacterButton");
    Click(scene.transform(), "UrgeChangeButton");
    // The panel gets more frames than elsewhere before its rows are probed, since the result
    // depends on where things are on the screen.
    RunFrames(30);
    auto* panel = engine::FindObjectOfType<Ui::UrgeChangePanel>();
    ASSERT_NE(panel, nullptr);
    eachTakesItsTap(*panel->transform().Find("Contents"), "SelectButton");
}

// The arguments cover text that is no number, a number that is no character's ID, and no argument
// at all. Both scenes must treat them alike.
TEST_F(CharacterScenesTest, AnArgumentNamingNoCharacterMovesToTheRoster) {
    struct Case {
        S scene;
        std::optional<std::string> argument;
    };
    const Case cases[] = {
        {S::Selvora_Scenes_Character, "Aoi"},     {S::Selvora_Scenes_Character, "0"},
        {S::Selvora_Scenes_Character, std::nullopt}, {S::Selvora_Scenes_CharacterView, "two"},
        {S::Selvora_Scenes_CharacterView, "0"},   {S::Selvora_Scenes_CharacterView, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SceneInfo::SceneName(c.scene) + " " + c.argument.value_or("(none)"));
        // Two arrivals are expected: the scene that was asked for, then the roster it moves on to.
        Go(c.scene, c.argument, 2);
        EXPECT_TRUE(Active(S::Selvora_Scenes_CosPlayerList));
        // The redirect passes an empty text, so the roster does not receive the bad argument. A
        // null pointer would mean an argument of another type.
        const auto* argument = Navigation().LatestArgumentType<std::string>();
        ASSERT_NE(argument, nullptr);
        EXPECT_EQ(*argument, "");
    }
    // A character's ID stays.
    Go(S::Selvora_Scenes_CharacterView, "2", 1);
    // Go returns after the first arrival, and a wrong redirect would come later. Sixty more frames
    // give it time to happen before the active scene is checked.
    RunFrames(60);
    EXPECT_TRUE(Active(S::Selvora_Scenes_CharacterView));
    Go(S::Selvora_Scenes_Character, "2", 1);
    RunFrames(60);
    EXPECT_TRUE(Active(S::Selvora_Scenes_Character));
}

// Each stub loads the fixed model (Nuvela.Character value 3) from the sample catalogue and places it.
TEST_F(CharacterScenesTest, TheStubsLoadTheFixedModelAtItsPlace) {
    assets::Catalog catalog;
    using namespace Selvora::Scripts::Scene;
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. It lets one loop
        // add three different component types.
        void (*add)(engine::GameObject&);
    } stubs[] = {
        {"album", [](engine::GameObject& on) { on.AddComponent<CharacterAlbumScene>(); }},
        {"story", [](engine::GameObject& on) { on.AddComponent<CharacterStoryScene>(); }},
        {"profile", [](engine::GameObject& on) { on.AddComponent<CharacterProfileScene>(); }},
    };
    for (const auto& stub : stubs) {
        SCOPED_TRACE(stub.name);
        auto& scene = engine::GameObject::Create("Stub");
        stub.add(scene);
        engine::GameObject* model = nullptr;
        // Loading ends some frames after the component starts, so the model is looked for after
        // each frame, at most 60 times.
        for (int i = 0; i < 60 && model == nullptr; ++i) {
            RunFrames(1);
            model = engine::GameObject::Find("kuwabe_lina(Clone)");
        }
        // Named by its address, "<character root>/kuwabe_lina".
        ASSERT_NE(model, nullptr);
        const engine::Transform& placed = model->transform();
        // Without a parent, the local position, rotation and scale below are also the ones in the
        // world.
        EXPECT_EQ(placed.parent(), nullptr);
        EXPECT_EQ(placed.localPosition(), (engine::Vector3{0, -10, 0}));
        EXPECT_NEAR(placed.localEulerAngles().y, 180, 1e-3);
        EXPECT_EQ(placed.localScale(), (engine::Vector3{10, 10, 10}));
        EXPECT_EQ(placed.childCount(), 2);  // the sample model's tree
        // The model is not a child of the stub, so it is destroyed on its own. Left alive, it
        // would be found for the next stub and hide a failed load.
        engine::Destroy(model);
        engine::Destroy(&scene);
        // Lets the destruction take effect before the next stub is created.
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Content::Club

namespace Content::Club {
namespace {

// The character page against the stand-in with the sample master and player.
class CharacterPageTest : public Content::Shell::StandinShellFixture {
protected:
    static constexpr std::int32_t Aoi = 1;
    static constexpr std::int32_t Mikoto = 6;
    // The item that releases a character. WithoutMikoto writes rows with the same ID.
    static constexpr std::int32_t CharacterChange = 8;

    // Here the story scene is given its real component, since these tests play episodes to their
    // end and come back.
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        RegisterCharacters(engine);
        engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_PlayStory), [](engine::Scene) {
            engine::GameObject::Create("PlayStoryScene").AddComponent<Selvora::Scripts::Scene::PlayStoryScene>();
        });
    }
    void SetUp() override {
        StandinShellFixture::SetUp();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        // Home's own call ends before the test goes on: none is left in flight at the end.
        UntilAnswered("api/users/check_date_change", 1);
    }
    // Arrives on the page of that character.
    engine::GameObject& Page(std::int32_t character) {
        // Read before the request, so an arrival during the loop is recognised by the changed
        // count.
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Character),
                                                      lang::Object::Make(std::to_string(character)),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        RunFrames(2);
        auto* page = engine::GameObject::Find("CharacterScene");
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The player without Mikoto, holding `items` of the release item.
    void WithoutMikoto(std::int32_t items) {
        // The player holds character 1 only, so the page of Mikoto, ID 6, offers the release.
        User().SetUserCharacterData(Collection<Db::Users::UserCharacterData>({R"({"CharacterID":1})"}));
        // With 0 items the row still exists with a value of 0, which is having run out and not a
        // missing row.
        User().SetUserItemData(Collection<Db::Users::UserItemData>(
            {R"({"ItemID":8,"Value":)" + std::to_string(items) + "}"}));
    }
    // The page opens on its profile; the story's rows start once their tab is on.
    void StoryTab(engine::GameObject& page) {
        // The toggle is set through its component, so the page reacts as to a player's choice. The
        // two frames let the new rows start before a test reads or presses them.
        page.transform().Find("Contents/Tabs/ScenarioTab")->GetComponent<ui::Toggle>()->SetIsOn(true);
        RunFrames(2);
    }
    static bool ReleaseShown(engine::GameObject& page) {
        return page.transform().Find("ReleaseButton")->gameObject().activeSelf();
    }
    // A scenario engine that outlives the scenes, booted from that chapter.
    static scenario::PlayEngine& Engine(const std::string& chapter) {
        // The engine sits on an object of its own that scene changes leave alone. A replay unloads
        // the page and then the story scene, and an engine in either would go with it.
        auto& engines = engine::GameObject::Create("Engines");
        engines.DontDestroyOnLoad();
        auto* play = engines.AddComponent<scenario::PlayEngine>();
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        // The chapter comes in as text, so a test can hand over a made-up one or the content of a
        // sample file.
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(chapter)));
        play->BootFromExportData(scenarios, "");
        return *play;
    }
    // Records the scene and text argument of every arrival.
    auto WatchArrivals(std::vector<std::string>& arrived) {
        // The list is held by reference, so callers declare it before the subscription they keep
        // and it outlives that subscription. An argument that is no text is noted as "?", which
        // makes "PlayStory " an arrival with an empty text.
        return Navigation().Navigated().AsObservable().Subscribe([&](const Service::Argument& argument) {
            const auto* text = Navigation().LatestArgumentType<std::string>();
            arrived.push_back(argument->AfterScene()->FileName() + " " + (text ? *text : std::string("?")));
        });
    }
};

TEST_F(CharacterPageTest, AHeldCharactersPageListsItsStoryWithoutARelease) {
    User().SetUserCharacterData(Collection<Db::Users::UserCharacterData>({R"({"CharacterID":1})"}));
    // Paid episodes 1 and 2 are this character's and 6 is not. The order 1, 6, 2 puts the foreign
    // one in the middle, so the last row must be 2.
    User().SetUserBillingEpisodeData(Collection<Db::Users::UserBillingEpisodeData>(
        {R"({"ID":1,"BillingEpisodeID":1})", R"({"ID":2,"BillingEpisodeID":6})", R"({"ID":3,"BillingEpisodeID":2})"}));
    auto& page = Page(Aoi);
    EXPECT_FALSE(ReleaseShown(page));
    auto& rows = *page.transform().Find("Contents/Scenario");
    // The expected chapters are taken from the master itself, so the count holds when the sample
    // gains a chapter.
    const auto chapters = Db::HeldLookup::All(Master().Data(), &Db::MasterData::Chapters,
                                              [](const Db::Chapter& row) { return row.CharacterID() == Aoi; });
    // Paid episode 6 is another character's.
    ASSERT_EQ(rows.childCount(), static_cast<int>(chapters.size()) + 2);
    // Chapters come first and paid episodes after them, which the first and last rows show.
    EXPECT_EQ(rows.GetChild(0).GetComponent<Ui::CharacterScenarioRow>()->ChapterProperty.Value(), chapters[0]);
    EXPECT_EQ(rows.GetChild(rows.childCount() - 1).GetComponent<Ui::BillingEpisodeRow>()->BillingEpisodeProperty.Value()->ID(), 2);
}

TEST_F(CharacterPageTest, ReleasingNeedsTheItemAndABuyThereOpensTheReleasePanel) {
    // With one item in hand, the button leads straight to the release panel.
    WithoutMikoto(1);
    auto& held = Page(Mikoto);
    ASSERT_TRUE(ReleaseShown(held));
    Click(held.transform(), "ReleaseButton");
    RunFrames(2);
    auto* panel = Live<Ui::CharacterReleasePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ValueProperty.Value()->ID(), Mikoto);
    EXPECT_EQ(Live<Ui::ItemEmptyPanel>(), nullptr);
    // The panel is closed before the second half, where its absence is part of what is checked.
    Click(*panel, "CloseButton");
    RunFrames(2);

    // Now without the item: the same button must offer to buy it, and the purchase must lead on to
    // the release panel. The page is reached again so that it starts from the changed rows.
    WithoutMikoto(0);
    auto& page = Page(Mikoto);
    Click(page.transform(), "ReleaseButton");
    RunFrames(2);
    EXPECT_EQ(Live<Ui::CharacterReleasePanel>(), nullptr);
    auto* empty = Live<Ui::ItemEmptyPanel>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->ValueProperty.Value()->Item->ID(), CharacterChange);
    // The way leads over two presses, from the notice about the missing item to the purchase
    // confirmation, and the call to the server is made after the second.
    Click(*empty, "EnterButton");
    RunFrames(1);
    auto* confirmation = Live<Selvora::Scripts::Shop::ItemBuyConfPanel>();
    ASSERT_NE(confirmation, nullptr);
    Click(*confirmation, "EnterButton");
    UntilAnswered("api/items/buy", 1);
    EXPECT_EQ(Live<Ui::CharacterReleasePanel>(), nullptr);  // not before the notice has closed
    // The notice closes by itself; only then is the page told of the purchase.
    Until([] { return Live<Ui::CharacterReleasePanel>() != nullptr; });
    // Looked up again, as the pointer from the first half belongs to a panel that has been closed.
    panel = Live<Ui::CharacterReleasePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ValueProperty.Value()->ID(), Mikoto);
    // One purchase must open one panel, even though the page has shown the missing-item panel in
    // between.
    EXPECT_EQ(LiveCount<Ui::CharacterReleasePanel>(), 1);
}

// The chapter has four episodes and the player has played three, so All must enter the story scene
// three times and skip the fourth. After the last episode the player returns to the page of the
// same character.
TEST_F(CharacterPageTest, AChaptersAllReplaysItsPlayedEpisodesAndReturnsToThePage) {
    // Aoi's first chapter: each episode only ends.
    std::string chapter = "#Chapter\tAoi\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n";
    // For episode 1 this adds the label line "*Aoi_Ep1-1" and a command that ends the scenario at
    // once, so no tap is needed.
    for (int episode = 1; episode <= 4; ++episode) chapter += "*Aoi_Ep1-" + std::to_string(episode) + "\nEndScenario\n";
    // Booted before the first move, so the engine is ready when the story scene looks for its
    // episode.
    Engine(chapter);
    // Played: the first three levels of chapter 1.
    User().SetUserCharacterData(
        Collection<Db::Users::UserCharacterData>({R"({"CharacterID":1,"PlayScenarioList":"1,2,3"})"}));
    std::vector<std::string> arrived;
    // Subscribed before the roster is opened, so the roster's own arrival is the first entry in
    // the list.
    auto watch = WatchArrivals(arrived);

    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosPlayerList));
    RunFrames(2);
    auto& roster = *engine::GameObject::Find("CharacterListScene")->transform().Find("Contents");
    Click(roster.GetChild(0), "CharacterButton");
    // Two arrivals: the roster and the page opened from its first row.
    for (int i = 0; i < 300 && arrived.size() < 2; ++i) RunFrames(1);
    RunFrames(2);
    auto* page = engine::GameObject::Find("CharacterScene");
    ASSERT_NE(page, nullptr);
    StoryTab(*page);
    auto& first = page->transform().Find("Contents/Scenario")->GetChild(0);
    // The labels above are for chapter 1, so the row pressed must be that chapter's.
    ASSERT_EQ(first.GetComponent<Ui::CharacterScenarioRow>()->ChapterProperty.Value()->ChapterNum(), 1);
    Click(first, "AllButton");
    // Four more arrivals make six: three episodes and the return. The limit is higher than
    // elsewhere because whole episodes run in between.
    for (int i = 0; i < 2000 && arrived.size() < 6; ++i) RunFrames(1);
    EXPECT_EQ(arrived, (std::vector<std::string>{"CosPlayerList ", "Character 1", "PlayStory ", "PlayStory ",
                                                 "PlayStory ", "Character 1"}));
    using Selvora::Scripts::Settings::PrefKey;
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::SelectPlayType), "All");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::SelectCharacterProf), 1);
    // The play type and the character stay stored after the replay, while the episode to play and
    // the next one are removed, so a later start does not pick up this run's position.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::SelectPlayEpisode));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::PlayNextEpisode));
}

TEST_F(CharacterPageTest, APaidEpisodeRowReplaysItsLabelFromTheSampleChapter) {
    // Uses the sample chapter as it is on disk, read as bytes so the Japanese text reaches the
    // parser unchanged.
    std::ifstream file(assets::CatalogSettings::DefaultContentRoot() / "catalog/local/scenario/Aoi.chapter",
                       std::ios::binary);
    std::ostringstream chapter;
    chapter << file.rdbuf();
    auto& play = Engine(chapter.str());
    User().SetUserCharacterData(Collection<Db::Users::UserCharacterData>({R"({"CharacterID":1})"}));
    // Only one paid episode is held, so the last row of the list is that one.
    User().SetUserBillingEpisodeData(
        Collection<Db::Users::UserBillingEpisodeData>({R"({"ID":1,"BillingEpisodeID":1})"}));
    std::vector<std::string> arrived;
    auto watch = WatchArrivals(arrived);
    auto& page = Page(Aoi);
    StoryTab(page);
    auto& rows = *page.transform().Find("Contents/Scenario");
    auto& paid = rows.GetChild(rows.childCount() - 1);
    // Refers to a value inside the row, so it is checked before the press that leaves the page.
    const auto& episode = paid.GetComponent<Ui::BillingEpisodeRow>()->BillingEpisodeProperty.Value();
    ASSERT_EQ(episode->ScenarioLabel(), "Aoi_Billing01");
    Click(paid, "PlayButton");
    // Its one line waits for a tap.
    for (int i = 0; i < 2000 && arrived.size() < 3; ++i) {
        RunFrames(1);
        // Taps on the frames 29, 59, 89 and so on, so a tap that comes too early is followed by
        // another one.
        if (i % 30 == 29) play.OnInputTap();
    }
    // A paid episode is played by itself: one arrival at the story, then back to the page, unlike
    // the three in a row of a chapter's All.
    EXPECT_EQ(arrived, (std::vector<std::string>{"Character 1", "PlayStory ", "Character 1"}));
    std::vector<std::string> lines;
    // The record also holds events of other kinds, so only the text ones are compared with the
    // single line expected.
    for (const auto& event : play.Record())
        if (event.What == scenario::PlayEvent::Kind::Text) lines.push_back(event.Text);
    EXPECT_EQ(lines, std::vector<std::string>{"特別編 1"});
    using Selvora::Scripts::Settings::PrefKey;
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::SelectPlayType), "BillingEpisode");
}

}  // namespace
}  // namespace Content::Club
