#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scenario/DefaultCustomCommands.h"
#include "platform/assets/CatalogSettings.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample chapters as the start hook downloads them (the catalogue label "ScenarioContents"),
// booted with both registrars: they hold every label the game jumps to.
class ScenarioContentsTest : public scenario::testing::ScenarioEngineTest {
protected:
    void SetUp() override {
        ScenarioEngineTest::SetUp();
        play->gameObject().AddComponent<CustomCommandManager>();
        play->gameObject().AddComponent<DefaultCustomCommands>();
        const std::filesystem::path root = assets::CatalogSettings::DefaultContentRoot();
        const boost::json::value index = boost::json::parse(ReadFile(root / "catalog/catalog.json"));
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        for (const auto& address : index.at("Labels").at("ScenarioContents").as_array()) {
            const auto& entry = index.at("Assets").at(address.as_string());
            // The label also carries downloaded content that is no chapter.
            if (!address.as_string().starts_with("Scenario/Chapters/")) continue;
            scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(
                scenario::ChapterData::Parse(ReadFile(root / std::string(entry.at("Path").as_string())))));
        }
        chapters = scenarios->Chapters().size();
        play->BootFromExportData(scenarios, "");
        RunFrames(1);
        master = boost::json::parse(ReadFile(QX_SAMPLE_MASTER_JSON));
    }
    void ExpectLabel(const std::string& label) { EXPECT_TRUE(play->HasLabel(label)) << label; }

    std::size_t chapters = 0;
    boost::json::value master;
};

TEST_F(ScenarioContentsTest, EveryChapterParsesWithoutARowError) {
    EXPECT_GE(chapters, 8u);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
}

TEST_F(ScenarioContentsTest, TheClubHubAndItsMenuLabels) {
    for (std::string_view label :
         {std::string_view("Game"), CustomCommandManager::ScenarioMenuLabelTalk,
          CustomCommandManager::ScenarioMenuLabelQuestion, CustomCommandManager::ScenarioMenuLabelOrder,
          CustomCommandManager::ScenarioMenuLabelPresent})
        ExpectLabel(std::string(label));
    for (const char* parameter : {"selected_character", "player_name", "ActionCount", "MaxActionCount",
                                  "ScenarioStart", "IsTutorialCompleted", "IsSpReleased"})
        EXPECT_TRUE(play->GetParam().IsDeclared(parameter)) << parameter;
}

TEST_F(ScenarioContentsTest, TheTutorialStepsAndEveryCharactersTutorial) {
    for (const char* step :
         {"Tutorial_Prologue", "Tutorial_GoPatrol", "Tutorial_PatrolComplete", "Tutorial_TapMission",
          "Tutorial_NextWork", "Tutorial_NextWorkDispatch", "Tutorial_ItemWork", "Tutorial_CompleteWork",
          "Tutorial_WorkMission", "Tutorial_NextCosBase", "Tutorial_NextCosBaseMission",
          "Tutorial_NextPuzzle", "Tutorial_NextPuzzleMission", "Tutorial_NextLevelUp",
          "Tutorial_NextLevelUpMission", "Tutorial_NextAvatar", "Tutorial_NextHome"})
        ExpectLabel(step);
    const auto& characters = master.at("Characters").as_array();
    ASSERT_FALSE(characters.empty());
    for (const auto& character : characters)
        ExpectLabel("Tutorial_" + std::string(character.at("Spell").as_string()));
}

TEST_F(ScenarioContentsTest, EveryEpisodeOfTheMaster) {
    std::map<std::int64_t, std::string> spellOf;
    for (const auto& character : master.at("Characters").as_array())
        spellOf[character.at("ID").as_int64()] = std::string(character.at("Spell").as_string());
    const auto& episodes = master.at("Episodes").as_array();
    ASSERT_FALSE(episodes.empty());
    for (const auto& episode : episodes) {
        ExpectLabel(spellOf.at(episode.at("CharacterID").as_int64()) + "_Ep" +
                    std::to_string(episode.at("Chapter").as_int64()) + "-" +
                    std::to_string(episode.at("Episode").as_int64()));
    }
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
