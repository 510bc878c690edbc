#include <gtest/gtest.h>

#include "platform/scenario/commands/EngineCommands.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace scenario::testing {
namespace {

using Kind = PlayEvent::Kind;

class ScreenOwner : public engine::Component {};

TEST_F(ScenarioEngineTest, ALineTypesOutThenWaitsForATapOnTheInputObjectAndNotWhileItIsInactive) {
    // 30 characters a second: "Hello" types out in 10 frames.
    Boot(Chapter("*Start\nText\tAki\t\t\tHello\nText\t\t\t\tBye\n"));
    play->JumpScenario("Start");
    RunFrames(1);
    EXPECT_TRUE(play->GetPage().IsTyping());
    EXPECT_EQ(play->GetPage().CharacterLabel(), "Aki");
    RunFrames(10);
    EXPECT_FALSE(play->GetPage().IsTyping());
    EXPECT_TRUE(play->GetPage().IsWaitingInput());
    EXPECT_EQ(play->GetPage().ShownText(), "Hello");

    inputObject->SetActive(false);
    EXPECT_FALSE(events->Tap(*inputObject).reached());
    RunFrames(5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Aki:Hello"}));

    inputObject->SetActive(true);
    EXPECT_TRUE(events->Tap(*inputObject).reached());
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Aki:Hello", ":Bye"}));
    // A tap while typing completes the line; the next one ends the scenario.
    events->Tap(*inputObject);
    EXPECT_EQ(play->GetPage().ShownText(), "Bye");
    events->Tap(*inputObject);
    RunFrames(1);
    EXPECT_TRUE(play->IsEndScenario());
    EXPECT_EQ(play->GetPage().CurrentData(), nullptr);
}

TEST_F(ScenarioEngineTest, LabelJumpsDuringAndOutsidePlayback) {
    Boot(Chapter("*A\nJump\tB\n*Skipped\nText\t\t\t\tnever\n*B\nText\t\t\t\tat B\tNext\nEndScenario\n*C\nText\t\t\t\tat C\n"));
    EXPECT_TRUE(play->IsEndScenario());
    EXPECT_EQ(play->GetPage().CurrentData(), nullptr);
    EXPECT_FALSE(play->JumpScenario("Missing"));
    play->JumpScenario("A");
    RunFrames(20);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":at B"}));
    EXPECT_TRUE(play->IsEndScenario());

    play->JumpScenario("C");
    RunFrames(1);
    ASSERT_NE(play->GetPage().CurrentData(), nullptr);
    play->JumpScenario("B");  // during playback
    RunFrames(20);
    EXPECT_EQ(Texts().back(), ":at B");
    EXPECT_TRUE(play->IsEndScenario());
    std::vector<std::string> jumps;
    for (const PlayEvent& e : play->Record())
        if (e.What == Kind::Jump) jumps.push_back(e.Text);
    EXPECT_EQ(jumps, (std::vector<std::string>{"A", "B", "C", "B"}));
}

TEST_F(ScenarioEngineTest, ParametersOfEachKindSetIfDeclaredTablesAndConditionalJumps) {
    Boot(Chapter("*Go\nParam\tcount\t3\nJumpIf\tcount\t3\tThree\nText\t\t\t\tnot three\n*Three\nText\t\t\t\tthree\n",
                 "player_name\tString\tYou\ncount\tInt\t0\nIsTutorialCompleted\tBool\tfalse\nGameTalkTbl.SelectLabel\tString\t\t3\n"));
    Parameters& p = play->GetParam();
    EXPECT_EQ(p.GetParameterString("player_name"), "You");
    p.SetParameterInt("count", 7);
    EXPECT_EQ(p.GetParameterString("count"), "7");
    p.SetParameterString("count", "x");  // refused: not a number
    EXPECT_EQ(p.GetParameterInt("count"), 7);
    p.SetParameterBoolean("IsTutorialCompleted", true);
    EXPECT_TRUE(p.GetParameterBoolean("IsTutorialCompleted"));

    EXPECT_TRUE(p.TrySetParameter("GameTalkTbl[2].SelectLabel", std::string("Hair")));
    EXPECT_EQ(p.GetParameterString("GameTalkTbl[2].SelectLabel"), "Hair");
    EXPECT_TRUE(p.IsDeclared("GameTalkTbl[3].SelectLabel"));
    EXPECT_FALSE(p.TrySetParameter("GameTalkTbl[4].SelectLabel", std::string("No")));
    EXPECT_FALSE(p.IsDeclared("GameTalkTbl[4].SelectLabel"));

    play->JumpScenario("Go");
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":three"}));
}

TEST_F(ScenarioEngineTest, AChoiceTappedOnItsButtonJumpsToItsLabelAndRaisesTheSelectionEvent) {
    Boot(Chapter("*Menu\nSelection\tGame_Order\t\t\tOrder\nSelection\tGame_Talk\t\t\tTalk\n"
                 "*Game_Order\nText\t\t\t\tordering\n*Game_Talk\nText\t\t\t\ttalking\n"));
    std::string chosen;
    auto connection = play->GetSelection().OnSelected().Connect(
        [&](SelectionManager& s) { chosen = s.Selected()->JumpLabel; });
    play->JumpScenario("Menu");
    RunFrames(1);
    const auto buttons = play->GetSelection().Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(events->Tap(*buttons[1]).reached());
    EXPECT_EQ(chosen, "Game_Talk");
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":talking"}));
    EXPECT_TRUE(play->GetSelection().Buttons().empty());
}

TEST_F(ScenarioEngineTest, TheEndEventReachesLiveOwnersOnlyAndClearOnEndClearsTheScreen) {
    Boot(Chapter("*A\nCharacter\tAki\tsmile\nEndScenario\n"));
    engine::GameObject& kept = engine::GameObject::Create("Kept");
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    int keptCalls = 0, goneCalls = 0;
    play->GetPlayer().AddEndScenarioListener(*kept.AddComponent<ScreenOwner>(),
                                             [&](ScenarioPlayer&) { ++keptCalls; });
    play->GetPlayer().AddEndScenarioListener(*gone.AddComponent<ScreenOwner>(),
                                             [&](ScenarioPlayer&) { ++goneCalls; });
    engine::DestroyImmediate(&gone);
    play->JumpScenario("A");
    RunFrames(1);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(play->GetPlayer().EndScenarioListenerCount(), 1u);
    EXPECT_EQ(play->GetGraphic().Shown().size(), 1u);
    play->ClearOnEnd();
    EXPECT_TRUE(play->GetGraphic().Shown().empty());
}

TEST_F(ScenarioEngineTest, ARowWithoutItsRequiredColumnIsAParseErrorOfThatRow) {
    const std::string text =
        "#Chapter\tTest\n#Sheet\tNoArgs\nCommand\tText\n*A\nJump\t\nText\tkept\n";
    Boot(text);
    EXPECT_TRUE(LogContains("NoArgs row 2: the sheet has no column Arg1"));
    play->JumpScenario("A");
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":kept"}));
}

TEST(ChapterDataTest, MalformedChapterFilesNameTheLine) {
    EXPECT_FALSE(ChapterData::IsChapterText("Command\tArg1\n"));
    EXPECT_THROW(ChapterData::Parse("#Chapter\tX\nText\ta\n"), lang::FormatException);
    EXPECT_THROW(ChapterData::Parse("#Chapter\tX\n#Params\nLabel\tType\nn\tFloat\n"), lang::FormatException);
}

TEST_F(ScenarioEngineTest, SystemTextsHaveTheEngineDefaultsAndTheCountFormat) {
    LanguageManager& language = LanguageManager::Current();
    language.LoadTable(R"({"Languages": ["Japanese"], "Texts": {}})");
    EXPECT_EQ(language.FormatDownloadCount(1, 3), "1/3");
    EXPECT_EQ(language.LocalizeSystemText(LanguageManager::SystemText::DownloadFinished), "ダウンロード完了");
}

}  // namespace
}  // namespace scenario::testing
