/*
 * Checks the sample chapters against the names the game relies on: labels, parameters, scene names
 * and tap targets. SetUp reads the content catalogue, parses the chapters found under one of its
 * labels, boots the engine with them and loads the sample master. The tests then ask the engine
 * whether a label or parameter exists, or go through the parsed rows of one command with RowsOf.
 * Expected labels for characters and episodes are put together from the master, so new master rows
 * need matching chapters. No test jumps to a label.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/kit/scenes/SceneInfo.h"
#include "game/story/commands/ScenarioCommandTutorialTapTarget.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scenario/DefaultCustomCommands.h"
#include "platform/assets/CatalogSettings.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error here;
// for the catalogue and the master the JSON parser then throws.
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
        // Both registrars have to be there before the boot. Without them the chapters' custom
        // commands would be reported as unknown ids, and the test for row errors would fail.
        play->gameObject().AddComponent<CustomCommandManager>();
        play->gameObject().AddComponent<DefaultCustomCommands>();
        const std::filesystem::path root = assets::CatalogSettings::DefaultContentRoot();
        const boost::json::value index = boost::json::parse(ReadFile(root / "catalog/catalog.json"));
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        // The label lists addresses, and Assets maps an address to an entry whose Path is relative
        // to the content root. The lookup comes before the chapter filter, so an address of any
        // kind under this label must have an entry or SetUp throws.
        for (const auto& address : index.at("Labels").at("ScenarioContents").as_array()) {
            const auto& entry = index.at("Assets").at(address.as_string());
            // The label also carries downloaded content that is no chapter.
            if (!address.as_string().starts_with("Scenario/Chapters/")) continue;
            scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(
                scenario::ChapterData::Parse(ReadFile(root / std::string(entry.at("Path").as_string())))));
        }
        // Shares ownership of the chapters with the engine's data, which keeps the row pointers
        // from RowsOf valid for the whole test.
        parsed = scenarios->Chapters();
        chapters = scenarios->Chapters().size();
        play->BootFromExportData(scenarios, "");
        RunFrames(1);
        // The master's path is a macro that the build has to define.
        master = boost::json::parse(ReadFile(QX_SAMPLE_MASTER_JSON));
    }
    void ExpectLabel(const std::string& label) { EXPECT_TRUE(play->HasLabel(label)) << label; }

    // Every row of every chapter whose command is `command`.
    std::vector<const scenario::SheetRow*> RowsOf(std::string_view command) const {
        // The pointers lead into the chapters held by parsed, so they last only as long as that
        // list is left alone. A row without a Command cell reads as an empty command and is not
        // matched by a named one.
        std::vector<const scenario::SheetRow*> rows;
        for (const auto& chapter : parsed)
            for (const auto& sheet : chapter->Sheets)
                for (const auto& row : sheet.Rows)
                    if (row.ParseCellOptional("Command", "") == command) rows.push_back(&row);
        return rows;
    }

    std::size_t chapters = 0;
    std::vector<std::shared_ptr<const scenario::ChapterData>> parsed;
    boost::json::value master;
};

TEST_F(ScenarioContentsTest, EveryChapterParsesWithoutARowError) {
    // A lower bound, so adding a chapter does not break the test, while a catalogue that lists too
    // few does.
    EXPECT_GE(chapters, 8u);
    // Covers what was logged during SetUp, the boot included, so an unknown command id or a
    // missing column in one of the chapters fails here.
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
}

TEST_F(ScenarioContentsTest, TheClubHubAndItsMenuLabels) {
    for (std::string_view label :
         {std::string_view("Game"), CustomCommandManager::ScenarioMenuLabelTalk,
          CustomCommandManager::ScenarioMenuLabelQuestion, CustomCommandManager::ScenarioMenuLabelOrder,
          CustomCommandManager::ScenarioMenuLabelPresent})
        ExpectLabel(std::string(label));
    // Checks only that the parameters are declared, not which values they start with.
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
    // Each character of the master needs a tutorial label made from its Spell: a Spell of "Abc"
    // asks for "Tutorial_Abc". The check for an empty list keeps the loop from passing without
    // testing anything.
    const auto& characters = master.at("Characters").as_array();
    ASSERT_FALSE(characters.empty());
    for (const auto& character : characters)
        ExpectLabel("Tutorial_" + std::string(character.at("Spell").as_string()));
}

// A scene name the navigator cannot load, or a target that is none of the 29, would be skipped
// at run time and leave the new player on a screen the lines do not describe.
TEST_F(ScenarioContentsTest, TheTutorialsMovesNameScenesOfTheListAndItsTargetsAreKnown) {
    const auto& scenes = SceneInfo::SceneNames();
    const auto moves = RowsOf("SetScene");
    ASSERT_FALSE(moves.empty());
    int completions = 0;
    for (const auto* row : moves) {
        // Arg2 holds the scene and has to match a name in the list exactly, case included.
        const std::string scene = row->ParseCellOptional("Arg2", "");
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), scene), scenes.end()) << row->Describe(scene);
        const std::string label = row->ParseCellOptional("Arg1", "");
        // Tutorial_Complete is a marker and not a label to look up. It has to lead to the home
        // scene, and the count below allows it once across all chapters.
        if (label == "Tutorial_Complete") {
            ++completions;
            EXPECT_EQ(scene, SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Home)) << row->Describe(label);
        } else {
            // The label names the step the move belongs to.
            EXPECT_TRUE(play->HasLabel(label)) << row->Describe(label);
        }
    }
    EXPECT_EQ(completions, 1);

    const auto& targets = ScenarioCommandTutorialTapTarget::TargetNames;
    const auto taps = RowsOf("TapTarget");
    ASSERT_FALSE(taps.empty());
    bool clubStep = false;
    for (const auto* row : taps) {
        const std::string target = row->ParseCellOptional("Arg1", "");
        EXPECT_NE(std::find(targets.begin(), targets.end(), target), targets.end()) << row->Describe(target);
        // Stays true once one row has named the club entrance, wherever that row stands among the
        // taps.
        clubStep = clubStep || target == ScenarioCommandTutorialTapTarget::EnterCosBase;
    }
    EXPECT_TRUE(clubStep) << "the tutorial enters the club base";
    EXPECT_EQ(RowsOf("InputName").size(), 1u);
    EXPECT_EQ(RowsOf("SelectCharacter").size(), 1u);
}

TEST_F(ScenarioContentsTest, EveryEpisodeOfTheMaster) {
    // Episodes name their character by ID while labels use the Spell, so this map joins the two.
    // An episode whose CharacterID is not in the master makes at() throw, which fails the test.
    std::map<std::int64_t, std::string> spellOf;
    for (const auto& character : master.at("Characters").as_array())
        spellOf[character.at("ID").as_int64()] = std::string(character.at("Spell").as_string());
    const auto& episodes = master.at("Episodes").as_array();
    ASSERT_FALSE(episodes.empty());
    for (const auto& episode : episodes) {
        // For Spell "Abc", chapter 1 and episode 2 the label is "Abc_Ep1-2". The numbers are not
        // padded with zeros.
        ExpectLabel(spellOf.at(episode.at("CharacterID").as_int64()) + "_Ep" +
                    std::to_string(episode.at("Chapter").as_int64()) + "-" +
                    std::to_string(episode.at("Episode").as_int64()));
    }
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
