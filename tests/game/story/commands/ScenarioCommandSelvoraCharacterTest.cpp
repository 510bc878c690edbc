/*
 * Plays rows of the Selvora character command and checks the face, the eye lock, the wait and the
 * speaker it produces. A test makes an avatar with all clips at rest, boots a one-sheet chapter
 * and steps a virtual clock frame by frame. The avatar's proxy records every weight written, so
 * ramps can be compared write by write, with frames counted from the one in which the row found
 * the avatar. Play() sets that reference frame, so WritesOf() is meaningful only after it. Avatars
 * are made by the tests themselves, since some rows must run before one exists or without one.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserData.h"
#include "game/story/commands/ExpressionRamps.h"
#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"
#include "game/kit/scenario/AvatarEyeBlink.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using avatar::BlendShapePreset;
using Command = ScenarioCommandSelvoraCharacter;
using Utility::NuvelaData;

// Weights are compared for exact equality, so a change in the order or precision of the float
// arithmetic shows up as a failure.
struct Write {
    std::int64_t Frame;  // after the frame in which the row found the avatar
    float Weight;
    friend bool operator==(const Write&, const Write&) = default;
};

// Nine significant digits are enough to tell any two floats apart, so a mismatch of one bit is
// still visible in the message.
std::ostream& operator<<(std::ostream& out, const Write& w) {
    return out << "{" << w.Frame << ", " << std::setprecision(9) << w.Weight << "}";
}

// The game's registrar on the engine, the selected character 2 ("水無瀬 あおい") in the data, and
// an avatar with every clip the command drives whose eyes never blink on their own.
class SelvoraCharacterTest : public scenario::testing::ScenarioEngineTest {
protected:
    // The manager has to be on the engine's object before a chapter is booted, as it is what
    // builds the "Selvora" rows into commands.
    void SetUp() override {
        ScenarioEngineTest::SetUp();
        play->gameObject().AddComponent<CustomCommandManager>();
        VxModule::Database::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        NuvelaData::MasterDataManager().SetMaster(
            std::make_shared<const VxModule::Database::MasterData>(Dravo::Json::JsonNode::Parse(
                R"({"Characters":[{"ID":2,"SelectablePeriod":0,"Name":"水無瀬 あおい"}]})")));
        SelectCharacter(2);
    }

    // Replaces the whole user record. The ID needs no entry in the master data; the speaker test
    // uses 9 for exactly that case.
    static void SelectCharacter(int id) {
        NuvelaData::UserDataManager().Set(VxModule::Database::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"u","Name":"n","CharacterID":)" + std::to_string(id) +
            R"(,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
    }

    // Call it before any access to proxy or blink, which are null until then.
    void MakeAvatar() {
        engine::GameObject& model = engine::GameObject::Create("Chara");
        proxy = model.AddComponent<avatar::BlendShapeProxy>();
        // Presets and custom clips are registered differently, one by preset and one by name.
        // Weight() and SetWeight() have to make the same distinction.
        for (const auto& preset : Command::PresetExpressions) proxy->AddClip(preset.Preset);
        for (std::string_view clip : Command::CustomExpressions) proxy->AddClip(std::string(clip));
        blink = model.AddComponent<AvatarEyeBlink>();
        // With 1000 between blinks none falls into a test, so every write to the blink clip comes
        // from the command.
        blink->IntervalMin = blink->IntervalMax = 1000;
    }

    // Rows of a sheet with the game's two columns.
    static std::string Chapter(const std::string& rows) {
        return "#Chapter\tTest\n#"
               "Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\tExpression\tPose\n" +
               rows;
    }
    // The parameter order is not the column order: expression and pose come before text, Arg2 and
    // Arg3 because most rows need only those. PageCtrl and WaitType stay empty.
    static std::string Row(const std::string& arg1, const std::string& expression,
                           const std::string& pose = "", const std::string& text = "",
                           const std::string& arg2 = "", const std::string& arg3 = "") {
        return "Selvora\t" + arg1 + "\t" + arg2 + "\t" + arg3 + "\t" + text + "\t\t\t" + expression + "\t" +
               pose + "\n";
    }

    // Jumps and runs the frame whose late step runs the label's first row; the avatar is found
    // in the next frame.
    void Play(const std::string& label) {
        play->JumpScenario(label);
        RunFrames(1);
        // The row runs in the late step of the frame just finished and looks for the avatar in the
        // next one, hence the + 1. That frame counts as 0, and the first ramp writes fall in frame
        // 1.
        found = GetEngine().clock().FrameCount + 1;
    }

    // Turns absolute frame numbers into numbers relative to the found frame, so expected values
    // don't depend on how long booting took.
    std::vector<Write> WritesOf(const std::string& clip) const {
        std::vector<Write> writes;
        for (const auto& w : proxy->Writes())
            if (w.Clip == clip) writes.push_back({w.Frame - found, w.Weight});
        return writes;
    }
    // Merges only neighbouring writes to the same clip. A single entry therefore means that no
    // other clip was written at all, while two clips ramping in turn would show up repeatedly.
    std::vector<std::string> WrittenClips() const {
        std::vector<std::string> clips;
        for (const auto& w : proxy->Writes())
            if (clips.empty() || clips.back() != w.Clip) clips.push_back(w.Clip);
        return clips;
    }
    // A preset's clip must be read through its preset key, so the name is first looked up among
    // the presets. "Angry" is found there, while "SMILE1" falls through to the lookup by name.
    float Weight(const std::string& clip) const {
        for (const auto& preset : Command::PresetExpressions)
            if (avatar::PresetName(preset.Preset) == clip)
                return proxy->GetValue(avatar::ShapeKey::FromPreset(preset.Preset));
        return proxy->GetValue(avatar::ShapeKey::FromName(clip));
    }
    // Sets a weight at once, without a ramp. The proxy records this too, so tests that compare
    // writes clear the record afterwards.
    void SetWeight(const std::string& clip, float weight) {
        for (const auto& preset : Command::PresetExpressions)
            if (avatar::PresetName(preset.Preset) == clip) {
                proxy->ImmediatelySetValue(avatar::ShapeKey::FromPreset(preset.Preset), weight);
                return;
            }
        proxy->ImmediatelySetValue(avatar::ShapeKey::FromName(clip), weight);
    }
    // The character events in the order they were played, with the speaker in Speaker and the
    // pattern in Text.
    std::vector<scenario::PlayEvent> Characters() const {
        std::vector<scenario::PlayEvent> shown;
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Character) shown.push_back(e);
        return shown;
    }

    avatar::BlendShapeProxy* proxy = nullptr;
    AvatarEyeBlink* blink = nullptr;
    std::int64_t found = 0;
};

// Every weight a ramp sets, exactly as single-precision steps of 0.15 give them, at a tick every
// 5 ms of the virtual clock: three ticks in each of the first two 1/60 s frames, four in the third.
struct RampCase {
    // The case names the weights before the row, the row's expression, and the one clip that is
    // watched. That clip need not belong to the expression: PresetOff plays FUN and watches Angry
    // go down.
    const char* name;
    std::vector<std::pair<std::string, float>> before;
    const char* expression;
    const char* clip;
    std::vector<Write> writes;
    float after;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const RampCase& c, std::ostream* out) { *out << c.name; }

class RampTest : public SelvoraCharacterTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampTest, TicksAndWeightsOfOneRampFollowTheClock) {
    const RampCase& c = GetParam();
    MakeAvatar();
    for (const auto& [clip, weight] : c.before) SetWeight(clip, weight);
    // Drops the writes made by SetWeight(), which would otherwise stand in front of those of the
    // ramp.
    proxy->ClearWrites();
    Boot(Chapter("*Go\n" + Row("レイヤー", c.expression)));
    Play("Go");
    // The longest ramp here ends in frame 3, so ten frames also show that nothing is written after
    // it.
    RunFrames(10);
    EXPECT_EQ(WritesOf(c.clip), c.writes);
    EXPECT_EQ(Weight(c.clip), c.after);
    // A finished ramp must remove itself from the proxy's list, or a later row would still find it
    // running.
    EXPECT_EQ(ExpressionRamps::Of(*proxy).RunningCount(), 0u);
}

// A ramp doesn't stop on reaching its target: CustomOn passes 0.75 on the fifth step, goes on to
// 1.05 and only then is set back to 0.75. Going down works the same way, past 0 to -0.05 and then
// to 0. The odd digits are the rounding of repeated float additions and must not be tidied.
INSTANTIATE_TEST_SUITE_P(
    SinglePrecision, RampTest,
    ::testing::Values(
        // A custom clip at rest: 0.15 ... 1.05, then its target 0.75; nothing else is touched.
        RampCase{"CustomOn",
                 {},
                 "SMILE1",
                 "SMILE1",
                 {{1, 0.150000006f},
                  {1, 0.300000012f},
                  {1, 0.450000018f},
                  {2, 0.600000024f},
                  {2, 0.75f},
                  {2, 0.899999976f},
                  {3, 1.04999995f},
                  {3, 0.75f}},
                 0.75f},
        // A preset ends at 1.
        RampCase{"PresetOn",
                 {},
                 "ANGRY",
                 "Angry",
                 {{1, 0.150000006f},
                  {1, 0.300000012f},
                  {1, 0.450000018f},
                  {2, 0.600000024f},
                  {2, 0.75f},
                  {2, 0.899999976f},
                  {3, 1.04999995f},
                  {3, 1.0f}},
                 1.0f},
        // Off from 1: 0.85 down to 0.10, -0.05, then 0.
        RampCase{"PresetOff",
                 {{"Angry", 1.0f}},
                 "FUN",
                 "Angry",
                 {{1, 0.850000024f},
                  {1, 0.700000048f},
                  {1, 0.550000072f},
                  {2, 0.400000066f},
                  {2, 0.25000006f},
                  {2, 0.100000054f},
                  {3, -0.0499999523f},
                  {3, 0.0f}},
                 0.0f},
        // A custom clip already on at 0.75 ramps again: 0.90, 1.05, then 0.75.
        RampCase{"CustomOnAgain",
                 {{"SMILE1", 0.75f}},
                 "SMILE1",
                 "SMILE1",
                 {{1, 0.899999976f}, {1, 1.04999995f}, {1, 0.75f}},
                 0.75f},
        // A preset at exactly 1 turned on, and a clip at 0 turned off, are left alone.
        RampCase{"PresetAtOneStays", {{"Angry", 1.0f}}, "ANGRY", "Angry", {}, 1.0f},
        RampCase{"ClipAtZeroStays", {}, "ANGRY", "SMILE1", {}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelvoraCharacterTest,
       ACustomExpressionAtRestRampsOnlyItsOwnClipAndEndsTheWaitTheFrameAfterTheAvatarIsFound) {
    // All clips are at 0, so turning the others off needs no ramp and SMILE1's is the only one.
    MakeAvatar();
    Boot(Chapter("*Go\n" + Row("レイヤー", "SMILE1") + "Text\t\t\t\tafter\n"));
    Play("Go");
    EXPECT_TRUE(play->IsWaitingCustomInput());
    RunFrames(1);  // the avatar is found: the ramps start, the wait goes on
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_EQ(ExpressionRamps::Of(*proxy).RunningCount(), 1u);
    // The wait ends one frame after the avatar was found, while the ramp needs until frame 3. The
    // text therefore appears with the face still moving.
    RunFrames(1);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(Texts().back(), ":after");
    EXPECT_EQ(ExpressionRamps::Of(*proxy).RunningCount(), 1u);  // the ramp outlives the wait
    RunFrames(5);
    EXPECT_EQ(WrittenClips(), std::vector<std::string>{"SMILE1"});
}

// Two quick rows on one clip: the second stops the first's ramp where it is (0.45 after the
// three ticks of one frame) and goes on from there, so the last row decides where the clip ends.
struct OverlapCase {
    // The first row is the same in each case, SMILE1; only the second row's expression differs.
    const char* name;
    const char* second;
    std::vector<Write> writes;
    float after;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class OverlapTest : public SelvoraCharacterTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, ALaterRowReplacesTheRampRunningOnAClip) {
    const OverlapCase& c = GetParam();
    MakeAvatar();
    // No row in between: the first row's wait ends in frame 1, the second row finds the avatar in
    // frame 2 and its own ramp writes from frame 3.
    Boot(Chapter("*Go\n" + Row("レイヤー", "SMILE1") + Row("レイヤー", c.second)));
    Play("Go");
    RunFrames(10);
    EXPECT_EQ(WritesOf("SMILE1"), c.writes);
    EXPECT_EQ(Weight("SMILE1"), c.after);
}

// Frame 2 has no writes because the first ramp is stopped there at 0.45. Going down, 0.45 becomes
// 0.30, 0.15 and 0; landing exactly on 0 doesn't end the ramp, so one more step to -0.15 follows
// before the final 0. Two ramps running at once would give more than three writes in frame 3.
INSTANTIATE_TEST_SUITE_P(Rows, OverlapTest,
                         ::testing::Values(
                             // Turned off by the second row: down from 0.45 to 0, and it stays off.
                             OverlapCase{"OffWhileRampingOn",
                                         "ANGER1",
                                         {{1, 0.150000006f},
                                          {1, 0.300000012f},
                                          {1, 0.450000018f},
                                          {3, 0.300000012f},
                                          {3, 0.150000006f},
                                          {3, 0.0f},
                                          {4, -0.150000006f},
                                          {4, 0.0f}},
                                         0.0f},
                             // On again: up from 0.45, one ramp only, to 0.75.
                             OverlapCase{"OnAgainWhileRampingOn",
                                         "SMILE1",
                                         {{1, 0.150000006f},
                                          {1, 0.300000012f},
                                          {1, 0.450000018f},
                                          {3, 0.600000024f},
                                          {3, 0.75f},
                                          {3, 0.899999976f},
                                          {4, 1.04999995f},
                                          {4, 0.75f}},
                                         0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows one after another on one avatar: the closed-eye faces lock the eye blink, any other name
// unlocks it, an unknown name turns every clip off, an empty expression changes nothing.
TEST_F(SelvoraCharacterTest, BlinkAndExtraLockTheEyesAndAnUnknownNameTurnsEverythingOffAndUnlocks) {
    // The map names only the clips worth checking after that step; clips left out are not compared
    // until the loop at the end.
    struct Step {
        const char* expression;
        bool locked;
        std::map<std::string, float> weights;
    };
    // The steps build on each other and can't be reordered. EXTRA has to take Blink from 1 back to
    // 0 while the lock stays, and the empty expression has to keep both the face and the lock left
    // by BLINK.
    const std::vector<Step> steps = {
        {"BLINK", true, {{"Blink", 1.0f}}},
        {"EXTRA", true, {{"Blink", 0.0f}, {"EXTRA", 0.75f}}},
        {"SMILE2", false, {{"EXTRA", 0.0f}, {"SMILE2", 0.75f}}},
        {"BLINK", true, {{"Blink", 1.0f}, {"SMILE2", 0.0f}}},
        {"", true, {{"Blink", 1.0f}}},
        {"WINK", false, {{"Blink", 0.0f}}},
    };
    MakeAvatar();
    // Two clips that no step names are on from the start. The first row has to turn them off as
    // well, which the last loop confirms.
    SetWeight("Angry", 1.0f);
    SetWeight("SAD3", 0.75f);
    std::string rows;
    // Each step gets its own label and ends the scenario, so one jump plays exactly one row and
    // the checks see its result alone.
    for (std::size_t i = 0; i < steps.size(); ++i)
        rows += "*S" + std::to_string(i) + "\n" + Row("レイヤー", steps[i].expression) + "EndScenario\n";
    Boot(Chapter(rows));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].expression);
        // The record isn't cleared between steps, so the count before the row is kept to tell
        // whether the empty expression wrote anything.
        const std::size_t writes = proxy->Writes().size();
        Play("S" + std::to_string(i));
        // Long enough for the ramps to finish, so final weights are compared and not those on the
        // way.
        RunFrames(10);
        EXPECT_TRUE(play->IsEndScenario());
        EXPECT_EQ(blink->IsLockEyeBlinking, steps[i].locked);
        for (const auto& [clip, weight] : steps[i].weights) EXPECT_EQ(Weight(clip), weight) << clip;
        if (std::string(steps[i].expression).empty()) {
            EXPECT_EQ(proxy->Writes().size(), writes);
        }
    }
    // WINK names no clip, so every clip is turned off, including any that the steps above didn't
    // check.
    for (const auto& clip : proxy->Clips()) EXPECT_EQ(clip.Weight, 0.0f) << clip.Name;
}

TEST_F(SelvoraCharacterTest, AnEmptyExpressionWaitsForTheAvatarAndEndsTheWaitTheFrameAfterItIsFound) {
    Boot(Chapter("*Go\n" + Row("レイヤー", "") + "Text\t\t\t\tafter\n"));
    // Jumps directly because no write is compared here and the reference frame that Play() sets
    // isn't needed.
    play->JumpScenario("Go");
    // Two seconds is well inside the five the row searches, so it is still looking when the avatar
    // appears.
    RunFor(2);
    EXPECT_TRUE(play->IsWaitingCustomInput());  // no avatar yet
    MakeAvatar();
    // Locked by hand, so the check at the end shows that an empty expression doesn't unlock the
    // eyes as a named one would.
    blink->IsLockEyeBlinking = true;
    RunFrames(1);  // found
    EXPECT_TRUE(play->IsWaitingCustomInput());
    RunFrames(1);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(Texts().back(), ":after");
    EXPECT_TRUE(proxy->Writes().empty());
    EXPECT_TRUE(blink->IsLockEyeBlinking);  // left as the last expression set it
}

TEST_F(SelvoraCharacterTest, WithNoAvatarTheWaitEndsAfterFiveSecondsOfSearchingAndIsLogged) {
    Boot(Chapter("*Go\n" + Row("レイヤー", "SMILE1") + "Text\t\t\t\tafter\n"));
    Play("Go");
    // Stops at 4.9 s, just before the limit: still waiting and nothing logged. The next 0.2 s goes
    // past it to 5.1 s.
    RunFor(Command::SearchSeconds - 0.1);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
    RunFor(0.2);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(Texts().back(), ":after");
    const auto warnings = LogTexts(engine::LogType::Warning);
    // One warning, not one for each frame of the search, and it names the sheet and the row so the
    // place can be found.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Main row 2: no avatar was found in 5 s"), std::string::npos) << warnings[0];
    // An avatar that appears after the limit must stay untouched, since the scenario has already
    // moved on.
    MakeAvatar();  // too late: the row has stopped looking
    RunFrames(5);
    EXPECT_TRUE(proxy->Writes().empty());
}

// The engine's character command gets the row with "レイヤー" as the selected character's name
// and "Pose", when given, as the pattern; a "主人公" row is cleared when it is built.
struct SpeakerCase {
    // Separates what the row says from what is shown: arg1 and arg2 are the sheet's cells,
    // selected is the player's character, shown and pattern are what the engine's character
    // command must receive.
    const char* name;
    const char* arg1;
    const char* arg2;
    const char* pose;
    int selected;
    const char* shown;
    const char* pattern;
    bool logged;
};

void PrintTo(const SpeakerCase& c, std::ostream* out) { *out << c.name; }

class SpeakerTest : public SelvoraCharacterTest, public ::testing::WithParamInterface<SpeakerCase> {};

TEST_P(SpeakerTest, TheCharacterCommandGetsTheNameAndThePattern) {
    const SpeakerCase& c = GetParam();
    SelectCharacter(c.selected);
    MakeAvatar();
    // Arg3 gets a value too, so that the character command is tested with a full row.
    Boot(Chapter("*Go\n" + Row(c.arg1, "SMILE1", c.pose, "", c.arg2, "x")));
    Play("Go");
    // The character is shown in the frame that runs the row, before the avatar is searched for, so
    // Play() alone is enough.
    ASSERT_EQ(Characters().size(), 1u);
    EXPECT_EQ(Characters()[0].Speaker, c.shown);
    EXPECT_EQ(Characters()[0].Text, c.pattern);
    // Compares in both directions: the message must be there for character 9 and absent in the
    // other cases.
    EXPECT_EQ(LogContains("the selected character 9 has no name; shown as レイヤー"), c.logged);
    RunFrames(5);
    // The expression plays the same way whoever the speaker is, even when the name couldn't be
    // resolved.
    EXPECT_EQ(WrittenClips(), std::vector<std::string>{"SMILE1"});
}

// Pose wins over Arg2 when both are given: "Pose_Wave" replaces "Pose_Sheet". With an empty Pose
// the pattern falls back to Arg2. A name other than レイヤー is passed on as it stands, whatever
// character is selected.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpeakerTest,
    ::testing::Values(SpeakerCase{"SelectedWithPose", "レイヤー", "Pose_Sheet", "Pose_Wave", 2,
                                  "水無瀬 あおい", "Pose_Wave", false},
                      SpeakerCase{"SelectedWithoutPose", "レイヤー", "Pose_Sheet", "", 2, "水無瀬 あおい",
                                  "Pose_Sheet", false},
                      SpeakerCase{"Named", "Mio", "", "Pose_Wave", 2, "Mio", "Pose_Wave", false},
                      // A selected character the master lacks keeps the sheet's name (logged).
                      SpeakerCase{"SelectedUnknown", "レイヤー", "", "Pose_Wave", 9, "レイヤー", "Pose_Wave",
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelvoraCharacterTest, TheCommandsOwnRowKeepsTheSelectedLabelAndTakesThePose) {
    // Built by the manager directly, without a booted chapter, because the row held by the command
    // can't be seen from the played scenario.
    std::unique_ptr<scenario::Command> made;
    const auto sheet = std::make_shared<const scenario::Sheet>(
        "S", std::vector<std::string>{"Command", "Arg1", "Arg2", "Arg3", "Text", "PageCtrl", "Expression",
                                      "Pose"});
    play->GetComponent<CustomCommandManager>()->CreateCustomCommand(
        "Selvora",
        scenario::SheetRow(sheet, 0, {"Selvora", "レイヤー", "Pose_Sheet", "", "", "", "", "Pose_Wave"}),
        play->GetSettingData(), made);
    ASSERT_NE(made, nullptr);
    // Running it must not put the character's name into the command's own row. The name goes only
    // to the character command, so the label is still there to be resolved against the selection
    // on another run.
    made->Run(*play);
    EXPECT_EQ(made->RowData().ParseCellOptional("Arg1", ""), "レイヤー");
    // The pose is written over Arg2 in the command's row itself, which is where the character
    // command reads its pattern.
    EXPECT_EQ(made->RowData().ParseCellOptional("Arg2", ""), "Pose_Wave");
    EXPECT_EQ(Characters().back().Speaker, "水無瀬 あおい");
}

TEST_F(SelvoraCharacterTest,
       TheProtagonistsRowLosesItsExpressionPoseArg3AndCommandAndShowsItsLineAfterTheWait) {
    MakeAvatar();
    // A face already on, so the end of the test can tell "left as it was" from "turned off".
    SetWeight("SMILE1", 0.75f);
    proxy->ClearWrites();
    Boot(Chapter("*Go\n" + Row("主人公", "ANGRY", "Pose_Wave", "はい。", "Pose_Sheet", "x") +
                 "Text\t\t\t\tafter\n"));
    // The same row is also built by hand, to look at its cells; the booted chapter is used further
    // down to see it play.
    std::unique_ptr<scenario::Command> made;
    const auto sheet = std::make_shared<const scenario::Sheet>(
        "S", std::vector<std::string>{"Command", "Arg1", "Arg2", "Arg3", "Text", "PageCtrl", "Expression",
                                      "Pose"});
    play->GetComponent<CustomCommandManager>()->CreateCustomCommand(
        "Selvora",
        scenario::SheetRow(sheet, 0,
                           {"Selvora", "主人公", "Pose_Sheet", "x", "はい。", "", "ANGRY", "Pose_Wave"}),
        play->GetSettingData(), made);
    ASSERT_NE(made, nullptr);
    // Command, Arg3, Expression and Pose are blanked when the command is made. The speaker, Arg2
    // and the line stay, so Pose is dropped before it could replace "Pose_Sheet".
    EXPECT_EQ(made->RowData().Cells(),
              (std::vector<std::string>{"", "主人公", "Pose_Sheet", "", "はい。", "", "", ""}));
    // The order of these two matters: the wait is run before the text, so the line can't appear
    // while the avatar is still being looked for.
    EXPECT_EQ(made->ExtraCommandIds(nullptr), (std::vector<std::string>{"WaitCustom", "Text"}));

    Play("Go");
    ASSERT_EQ(Characters().size(), 1u);
    // The label 主人公 is not replaced by the selected character's name, and the pattern is Arg2
    // because the row's Pose is gone.
    EXPECT_EQ(Characters()[0].Speaker, "主人公");
    EXPECT_EQ(Characters()[0].Text, "Pose_Sheet");
    EXPECT_TRUE(Texts().empty());  // the line waits for the wait
    // In this frame the avatar is found and the wait goes on; it ends in the next one, which is
    // when the line is shown.
    RunFrames(1);
    EXPECT_TRUE(Texts().empty());
    RunFrames(1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "主人公:はい。");
    RunFrames(5);
    EXPECT_TRUE(proxy->Writes().empty());  // no expression: the face stays as it was
    EXPECT_EQ(Weight("SMILE1"), 0.75f);
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
