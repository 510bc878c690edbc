/*
 * Plays "SelvoraVoice" rows on a scenario engine and checks which greeting is heard, how loud it
 * is and how long the scenario waits for it. The fixture lays out the content catalogue, the
 * master data and the user data that lead to a clip of the selected character; a test then plays
 * one row and steps the engine by frames. The sound output's events and the engine's record are
 * compared: the wait must last as long as the clip, or end early when no clip can be loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserData.h"
#include "game/story/commands/ScenarioCommandSelvoraVoice.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/scenario/PlayEngine.h"
#include "tests/framework/presentation/sound/SoundFixture.h"
#include "tests/platform/scenario/ScenarioContent.h"

namespace Selvora::Scripts::Scenario {
namespace {

using Utility::NuvelaData;

// The sound manager, the scenario engine with the game's registrar, the selected character 1
// ("mito", whose voices are "smto") and its two greetings in the catalogue: 0.05 s each.
class SelvoraVoiceTest : public Dravo::Audio::Testing::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // There are two clips for "mito" and none for "drmo", so selecting character 2 is enough
        // to make the load fail.
        content_ = std::make_unique<scenario::testing::ScenarioContent>(
            DataPath() / "content",
            std::map<std::string, std::string>{
                {"SelvoraProject/Sound/Voice/mito/common_common_smto_001.wav", "AudioClip"},
                {"SelvoraProject/Sound/Voice/mito/common_common_smto_002.wav", "AudioClip"},
            });
        VxModule::Database::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        NuvelaData::MasterDataManager().SetMaster(std::make_shared<
                                                  const VxModule::Database::
                                                      MasterData>(Dravo::Json::JsonNode::Parse(
            R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"mito"},{"ID":2,"SelectablePeriod":0,"Spell":"drmo"}]})")));
        SelectCharacter(1);
        Manager();
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        play = engines.AddComponent<scenario::PlayEngine>();
        engines.AddComponent<CustomCommandManager>();
    }
    void TearDown() override {
        // The content is released before the base fixture is torn down, the reverse of the order
        // in which SetUp built them.
        content_.reset();
        SoundTest::TearDown();
    }

    // Replaces the whole user record, in which CharacterID is the one value that varies. A test
    // may call it again after SetUp, as long as it does so before Play, and the later choice then
    // counts.
    static void SelectCharacter(int id) {
        NuvelaData::UserDataManager().Set(VxModule::Database::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"u","Name":"n","CharacterID":)" + std::to_string(id) +
            R"(,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
    }

    // A "SelvoraVoice" row, then a line that shows once the wait is over.
    void Play(const std::string& arg1) {
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
            "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tText\n*Go\nSelvoraVoice\t" + arg1 +
            "\t\nText\t\tafter\n")));
        play->BootFromExportData(scenarios, "");
        RunFrames(1);
        // No frame is run after the jump, so the caller decides how time passes from here.
        play->JumpScenario("Go");
    }

    // Keeps the Play events of the "Voice" group in the order of the output, so other sounds and
    // other kinds of event do not disturb the counts.
    std::vector<audio::AudioEvent> Voices() const {
        std::vector<audio::AudioEvent> voices;
        for (const audio::AudioEvent& event : output_.Events())
            if (event.Kind == audio::AudioEventKind::Play && event.Group == "Voice") voices.push_back(event);
        return voices;
    }
    bool LineShown() const {
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Text && e.Text == "after") return true;
        return false;
    }
    // Frames until the voice plays (fails after 30).
    void RunUntilVoice() {
        // Stops at the first frame in which a voice has started, however many frames the loading
        // took, so the frames a test counts afterwards measure the clip alone.
        for (int i = 0; i < 30 && Voices().empty(); ++i) RunFrames(1);
        ASSERT_EQ(Voices().size(), 1u);
    }

    std::unique_ptr<scenario::testing::ScenarioContent> content_;
    scenario::PlayEngine* play = nullptr;
};

// An Arg1 value and the clip it must choose, without the folder, which both greetings share.
struct CodeCase {
    const char* arg1;
    const char* file;
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << '"' << c.arg1 << '"'; }

class VoiceCodeTest : public SelvoraVoiceTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(VoiceCodeTest, Arg1ChoosesTheGreetingAndTheWaitLastsTheClipsLength) {
    const CodeCase& c = GetParam();
    // The voice takes its loudness from the effects setting; 0.6 must reach the output unchanged.
    Manager().SoundSetting().Se()->Volume.SetValue(0.6f);
    Play(c.arg1);
    RunUntilVoice();
    EXPECT_TRUE(LogContains(std::string("SelvoraProject/Sound/Voice/mito/") + c.file));
    EXPECT_FLOAT_EQ(Voices()[0].Volume, 0.6f);
    // The clip is 0.05 s: three frames of 1/60 s.
    RunFrames(2);
    // Two frames are 0.033 s, short of the clip's length, so the scenario must still be held; the
    // third reaches 0.05 s and lets it go.
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_FALSE(LineShown());
    RunFrames(1);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_TRUE(LineShown());
}

// Exactly "ThankYou" picks the second greeting. The other values, the empty one and the lower-case
// "thankyou" among them, give the first.
INSTANTIATE_TEST_SUITE_P(Arg1, VoiceCodeTest,
                         ::testing::Values(CodeCase{"Wellcome", "common_common_smto_001.wav"},
                                           CodeCase{"ThankYou", "common_common_smto_002.wav"},
                                           CodeCase{"Welcome", "common_common_smto_001.wav"},
                                           CodeCase{"", "common_common_smto_001.wav"},
                                           CodeCase{"thankyou", "common_common_smto_001.wav"}));

TEST_F(SelvoraVoiceTest, WithEffectsOffTheVoicePlaysAtVolumeZeroAndTheScenarioStillWaitsItsLength) {
    Manager().SoundSetting().Se()->Volume.SetValue(0.6f);
    // The volume stays at 0.6 while the switch is off, so the 0 expected below comes from the
    // switch. The same three frames of waiting show that a muted voice is played silently rather
    // than skipped, which keeps the scenario's timing equal with effects on or off.
    Manager().SoundSetting().Se()->Enable.SetValue(false);
    Play("ThankYou");
    RunUntilVoice();
    EXPECT_EQ(Voices()[0].Volume, 0.0f);
    RunFrames(2);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    RunFrames(1);
    EXPECT_TRUE(LineShown());
}

TEST_F(SelvoraVoiceTest, AVoiceThatCannotLoadEndsTheWaitAtOnceAndIsLogged) {
    SelectCharacter(2);  // "drmo": no voice files
    Play("Wellcome");
    // Steps until the line appears, 30 frames at most, so the test does not depend on how many
    // frames a failed load takes.
    for (int i = 0; i < 30 && !LineShown(); ++i) RunFrames(1);
    EXPECT_TRUE(LineShown());
    EXPECT_TRUE(Voices().empty());
    // Row 2 of the sheet "Main" is the "SelvoraVoice" row, the one after "*Go".
    EXPECT_TRUE(LogContains("Main row 2: the voice could not be played; the scenario goes on"));
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
