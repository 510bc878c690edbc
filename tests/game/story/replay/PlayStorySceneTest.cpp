#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/story/replay/PlayStoryScene.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "tests/game/kit/ShellTest.h"

namespace Selvora::Scripts::Scene {
namespace {

using S = SceneInfo::SceneEnum;
using Service = Dravo::Procedure::Scene::INavigationService;
using Settings::PrefKey;
using Prefs = engine::PlayerPrefs;

constexpr int CharacterId = 7;

// Episodes of chapter 2 and the last one of chapter 1 for the character spelled "Sample", and
// one paid episode: each only ends, so one load of the scene plays exactly one label.
std::string Chapter() {
    std::string text = "#Chapter\tSample\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n";
    for (const char* label : {"Sample_Ep2-1", "Sample_Ep2-2", "Sample_Ep2-3", "Sample_Ep2-4", "Sample_Ep1-1",
                              "Sample_Ep1-10", "Sample_Special"})
        text += std::string("*") + label + "\nEndScenario\n";
    return text;
}

// The replay scene and an empty character page on a booted scene flow, with a persistent engine
// booted from the chapter above.
class PlayStorySceneTest : public Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetMaster({{"Characters", {R"({"ID":7,"Name":"Sakura","Spell":"Sample"})",
                                   R"({"ID":8,"Name":"Other","Spell":"Other"})"}}});
        auto& engine = GetEngine();
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                              &Dravo::Procedure::Scene::SceneFlow::Initialize);
        engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_PlayStory), [](engine::Scene) {
            engine::GameObject::Create("PlayStoryScene").AddComponent<PlayStoryScene>();
        });
        for (const std::string& path : SceneInfo::SceneNames())
            if (!engine.Scenes().IsRegistered(path)) engine.Scenes().Register(path, [](engine::Scene) {});
        Profile profile;
        profile.Name = playerName;
        SetProfile(profile);
        ASSERT_TRUE(engine.Boot(SceneInfo::SceneName(S::Selvora_Scenes_Initialize)));
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        engines.DontDestroyOnLoad();
        play = engines.AddComponent<scenario::PlayEngine>();
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(Chapter())));
        play->BootFromExportData(scenarios, "");
        RunFrames(3);
        navigated = Navigation().Navigated().AsObservable().Subscribe([this](const Service::Argument& argument) {
            const auto* text = Navigation().LatestArgumentType<std::string>();
            const std::string scene = argument->AfterScene()->FileName();
            arrivals.push_back(scene == "Character" ? "Character " + (text != nullptr ? *text : std::string("?"))
                                                    : scene);
        });
        Prefs::DeleteAll();
    }
    void TearDown() override {
        navigated.Dispose();
        ShellTest::TearDown();
    }

    static Service& Navigation() {
        return Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr).NavigationService();
    }

    static void Store(std::string_view type, std::int32_t chapter, std::int32_t episode,
                      std::optional<std::int32_t> next = std::nullopt) {
        Prefs::SetString(PrefKey::SelectPlayType, type);
        Prefs::SetInt(PrefKey::SelectCharacterProf, CharacterId);
        Prefs::SetInt(PrefKey::SelectPlayChapter, chapter);
        Prefs::SetInt(PrefKey::SelectPlayEpisode, episode);
        if (next) Prefs::SetInt(PrefKey::PlayNextEpisode, *next);
    }

    // Moves to the replay and plays until the character page or 600 frames.
    void Replay() {
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_PlayStory),
                                                      lang::Object::Make(std::string()),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 600; ++i) {
            RunFrames(1);
            if (!arrivals.empty() && arrivals.back().rfind("Character", 0) == 0) break;
        }
    }

    std::vector<std::string> Jumps() const {
        std::vector<std::string> labels;
        for (const auto& event : play->Record())
            if (event.What == scenario::PlayEvent::Kind::Jump) labels.push_back(event.Text);
        return labels;
    }

    // A merge never clears a held name, so a nameless profile is one from the start.
    std::string playerName = "Player";
    scenario::PlayEngine* play = nullptr;
    std::vector<std::string> arrivals;
    rx::Disposable navigated;
};

TEST_F(PlayStorySceneTest, TheLabelIsSpellChapterAndEpisode) {
    EXPECT_EQ(PlayStoryScene::EpisodeLabel("Sample", 2, 3), "Sample_Ep2-3");
}

struct ReplayCase {
    const char* Name;
    std::string Type;
    std::int32_t Chapter;
    std::int32_t Episode;
    std::optional<std::int32_t> Next;
    std::vector<std::string> Labels;
    std::vector<std::string> Arrivals;
};

class PlayStoryReplay : public PlayStorySceneTest, public ::testing::WithParamInterface<ReplayCase> {};

// Each row: what the rows stored, the labels played, the scenes arrived at. Every "All" episode is
// one load of the scene; the page opens with the character's id as text; what a replay deletes is
// gone and the type and the character stay.
TEST_P(PlayStoryReplay, PlaysTheStoredChoiceThenReturnsToTheSameCharacter) {
    const ReplayCase& c = GetParam();
    Store(c.Type, c.Chapter, c.Episode, c.Next);
    if (c.Type == "BillingEpisode") Prefs::SetString(PrefKey::BillingEpisodeLabel, "Sample_Special");
    Replay();
    EXPECT_EQ(Jumps(), c.Labels);
    EXPECT_EQ(arrivals, c.Arrivals);
    const bool played = !c.Labels.empty();
    for (auto key : {PrefKey::SelectPlayChapter, PrefKey::SelectPlayEpisode, PrefKey::PlayNextEpisode,
                     PrefKey::BillingEpisodeLabel})
        EXPECT_EQ(Prefs::HasKey(key), !played && (key == PrefKey::SelectPlayChapter || key == PrefKey::SelectPlayEpisode))
            << key;
    EXPECT_EQ(Prefs::GetString(PrefKey::SelectPlayType), c.Type);
    EXPECT_EQ(Prefs::GetInt(PrefKey::SelectCharacterProf), CharacterId);
    // An episode's end added the listener of the next step only; nothing is left to fire.
    if (!played) {
        EXPECT_EQ(play->GetPlayer().EndScenarioListenerCount(), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayStoryReplay,
    ::testing::Values(
        ReplayCase{"AllOfThree", "All", 2, 3, std::nullopt, {"Sample_Ep2-1", "Sample_Ep2-2", "Sample_Ep2-3"},
                   {"PlayStory", "PlayStory", "PlayStory", "Character 7"}},
        ReplayCase{"AllOfOne", "All", 2, 1, std::nullopt, {"Sample_Ep2-1"}, {"PlayStory", "Character 7"}},
        ReplayCase{"AllOfNone", "All", 2, 0, std::nullopt, {"Sample_Ep2-1"}, {"PlayStory", "Character 7"}},
        ReplayCase{"AllAfterAnInterruption", "All", 2, 3, 2, {"Sample_Ep2-2", "Sample_Ep2-3"},
                   {"PlayStory", "PlayStory", "Character 7"}},
        ReplayCase{"Last", "Last", 1, 10, std::nullopt, {"Sample_Ep1-10"}, {"PlayStory", "Character 7"}},
        ReplayCase{"BillingEpisode", "BillingEpisode", 2, 3, std::nullopt, {"Sample_Special"},
                   {"PlayStory", "Character 7"}},
        ReplayCase{"AnyOtherType", "Story", 2, 3, std::nullopt, {}, {"PlayStory"}}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.Name); });

// An episode the content does not hold ends the replay at once, back on the same character's
// page, with one warning: the player is never left on a scene that waits for an end.
TEST_F(PlayStorySceneTest, AnEpisodeWithoutALabelEndsTheReplayOnThePage) {
    for (const char* type : {"All", "Last"}) {
        SCOPED_TRACE(type);
        arrivals.clear();
        Store(type, 3, 2);
        Replay();
        EXPECT_EQ(Jumps(), std::vector<std::string>{});
        EXPECT_EQ(arrivals, (std::vector<std::string>{"PlayStory", "Character 7"}));
        EXPECT_FALSE(Prefs::HasKey(PrefKey::SelectPlayChapter));
        EXPECT_EQ(play->GetPlayer().EndScenarioListenerCount(), 0U);
    }
}

// The parameters are written before the clear-on-end, which must not wipe them.
TEST_F(PlayStorySceneTest, WritesTheScenarioParametersForTheEpisode) {
    play->GetParam().SetParameterBoolean("IsSpReleased", true);
    Store("Last", 1, 10);
    Replay();
    EXPECT_FALSE(play->GetParam().GetParameterBoolean("IsSpReleased"));
    EXPECT_EQ(play->GetParam().GetParameterString("selected_character"), "Sakura");
    EXPECT_EQ(play->GetParam().GetParameterString("player_name"), "Player");
}

class PlayStoryNamelessTest : public PlayStorySceneTest {
protected:
    void SetUp() override {
        playerName.clear();
        PlayStorySceneTest::SetUp();
    }
};

TEST_F(PlayStoryNamelessTest, AProfileWithoutANamePlaysAsTheDefaultHero) {
    Store("All", 2, 1);
    Replay();
    EXPECT_EQ(play->GetParam().GetParameterString("player_name"), "主人公");
}

}  // namespace
}  // namespace Selvora::Scripts::Scene
