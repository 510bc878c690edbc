/*
 * Checks the scenario rows that draw talks and questions from the server, offer them as choices,
 * and speak and report the chosen one. A draw writes its answers into parameters such as
 * "GameTalkTbl[1].ID"; the other rows read an entry back by its number, so they can be tested with
 * preset parameters and no draw. Replies are queued before Play because a row may post at once;
 * they are used in order, and the fallback serves once the queue is empty. Several tests let two
 * rows overlap, to show that a row ends no wait but its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/avatar/BlendShapeProxy.h"
#include "tests/game/story/commands/ClubCommandFixture.h"

namespace Selvora::Scripts::Scenario::Testing {
namespace {

using http::ScriptedReply;

// Begins with a comma because Answer puts it behind the "Result" object, and closes the document
// itself. Talk 1 has an expression and a pose while talks 2 and 3 have neither, which lets a test
// see what becomes of older values.
constexpr const char* ThreeTalks =
    R"(,"Talks":[{"ID":11,"SelectLabel":"a","SelectContents":"say a","CharacterMessage":"hear a","CharacterPoint":3,"CharacterExpression":"SMILE1","CharacterPose":"P1"},)"
    R"({"ID":12,"SelectLabel":"b","SelectContents":"say b","CharacterMessage":"hear b","CharacterPoint":4},)"
    R"({"ID":13,"SelectLabel":"c","SelectContents":"say c","CharacterMessage":"hear c","CharacterPoint":5}]})";
// Answer 1 has no expression or pose and answer 2 has both; the points, 5 and 15, tell the two
// entries apart.
constexpr const char* OneQuestion =
    R"(,"Questions":{"ID":7,"Question":"why?","QuestionExpression":"THINK1","FirstPoint":5,"SelectAnswerFirst":"one",)"
    R"("AnswerFirstPlayer":"I say one","AnswerFirstCharacter":"one it is","SecondPoint":15,"SelectAnswerSecond":"two",)"
    R"("AnswerSecondPlayer":"I say two","AnswerSecondCharacter":"two it is","AnswerSecondExpression":"SMILE2","AnswerSecondPose":"P2"}})";
// A whole document, sent without Answer. Its status "Error" is the kind of refusal that opens a
// dialog.
constexpr const char* Refused = R"({"Result":{"Status":"Error","Message":"not now","Code":"400"}})";
// Unlike the talks and the question, this fragment leaves the outer object open: a test has to
// append ScenarioStart and the closing brace.
constexpr const char* Profile =
    R"(,"User":{"ID":1,"Uid":"uid-club","Name":"n","CharacterID":1,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99,"Token":"token-1"})";

// Opens a reply with a successful result and appends the rest as it is. The outer brace is not
// closed here, so it has to come from the caller's text or the JSON is incomplete.
std::string Answer(const std::string& rest) { return std::string(R"({"Result":{"Status":"Success","Message":"","Code":""})") + rest; }

TEST_F(ClubCommandTest, ADrawOfThreeTalksFillsEntriesOneToThreeAndHoldsTheScenarioUntilTheQuestion) {
    // Values left by an earlier draw. Three talks fill entries 1 to 3, so entry 4 must keep its
    // label, and entry 2 receives a talk without expression and pose.
    preset = {{"GameTalkTbl[4].SelectLabel", "from before"},
              {"GameTalkTbl[2].CharacterExpression", "OLD"},
              {"GameTalkTbl[2].CharacterPose", "OLD_POSE"}};
    Client().Enqueue(ScriptedReply::Answer(Answer(ThreeTalks)));
    Client().Enqueue(ScriptedReply::Answer(Answer(OneQuestion)));
    Play("SelvoraLottery\nText\t\t\t\tafter\tNext\n");
    // The lottery row has no text, and that is what makes it hold the scenario until both draws
    // are in.
    EXPECT_TRUE(play->IsWaitingCustomInput());
    Step(20);
    EXPECT_TRUE(Shown("after"));
    ASSERT_EQ(Client().Posts().size(), 2u);
    EXPECT_TRUE(Client().Posts()[0].Request.Url.ends_with("api/clubs/get_talk"));
    EXPECT_TRUE(Client().Posts()[1].Request.Url.ends_with("api/clubs/get_qa")) << "one after the other";
    EXPECT_EQ(Text("GameTalkTbl[1].ID"), "11");
    EXPECT_EQ(Text("GameTalkTbl[3].SelectLabel"), "c");
    EXPECT_EQ(Text("GameTalkTbl[3].CharacterPoint"), "5");
    EXPECT_EQ(Text("GameTalkTbl[1].CharacterExpression"), "SMILE1");
    EXPECT_EQ(Text("GameTalkTbl[4].SelectLabel"), "from before");
    // A talk without expression and pose leaves the older values.
    EXPECT_EQ(Text("GameTalkTbl[2].CharacterExpression"), "OLD");
    EXPECT_EQ(Text("GameTalkTbl[2].CharacterPose"), "OLD_POSE");
    EXPECT_EQ(Text("QuestionID"), "7");
    EXPECT_EQ(Text("QuestionExpression"), "THINK1");
    EXPECT_EQ(Text("GameQuestionTbl[2].SelectAnswer"), "two");
    EXPECT_EQ(Text("GameQuestionTbl[2].Point"), "15");
    EXPECT_EQ(Text("GameQuestionTbl[1].Expression"), "") << "the first answer has none";
    EXPECT_EQ(Text("GameQuestionTbl[2].Pose"), "P2");
}

TEST_F(ClubCommandTest, ALotteryRowWithTextDoesNotHoldTheScenario) {
    // The last argument delays the answer by 5 frames, which leaves a time in which the scenario
    // has gone on while entry 1 is still empty. The 20 steps further down cover both delays, 5 +
    // 5, one after the other.
    Client().Enqueue(ScriptedReply::Answer(Answer(ThreeTalks), 200, 5));
    Client().Enqueue(ScriptedReply::Answer(Answer(OneQuestion), 200, 5));
    Play("SelvoraLottery\t\t\t\tline\tNext\nText\t\t\t\tafter\tNext\n");
    EXPECT_TRUE(Shown("after"));
    EXPECT_EQ(Text("GameTalkTbl[1].ID"), "");
    Step(20);
    EXPECT_EQ(Text("GameTalkTbl[1].ID"), "11") << "written when the answers arrive";
    EXPECT_EQ(Text("QuestionID"), "7");
}

// The row with text holds nothing, so its draws ending later must not end the wait of the
// lottery row after it, whose own talk draw is slow.
TEST_F(ClubCommandTest, ALotteryRowWithTextLeavesTheWaitOfALaterRowAlone) {
    // Both rows ask for talks before an answer is in, so the queue gives the first row the reply
    // of 5 frames and the second row that of 300. The question draws come later and find the queue
    // empty, which is why their answer is set as the fallback.
    Client().Enqueue(ScriptedReply::Answer(Answer(ThreeTalks), 200, 5));
    Client().Enqueue(ScriptedReply::Answer(Answer(ThreeTalks), 200, 300));
    Client().SetFallback(ScriptedReply::Answer(Answer(OneQuestion), 200, 5));
    Play("SelvoraLottery\t\t\t\tline\tNext\nSelvoraLottery\nText\t\t\t\tafter\tNext\n");
    ASSERT_TRUE(play->IsWaitingCustomInput());
    // After 60 frames the first row is done, at about frame 10, while the second waits for its
    // talks until 300. A single question post shows this: the second row's would be number two.
    Step(60);
    EXPECT_EQ(PostsTo("api/clubs/get_qa"), 1) << "the first row's draws are done";
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_FALSE(Shown("after")) << "the second row's wait ended with the first row's draws";
    // 360 frames together, past the 300 of the second row's talks and the 5 of its question.
    Step(300);
    EXPECT_TRUE(Shown("after"));
}

// A server that keeps refusing: each refusal draws again (after its dialog, when one opens), at
// most three draws, then the scenario goes on, logged.
struct RefusalCase {
    const char* name;
    const char* at;     // the call that refuses
    bool dialog;        // status "Error": the next draw waits for the dialog to close
    bool fails;         // the post fails in transport instead
};

class LotteryRefusalTest : public ClubCommandTest, public ::testing::WithParamInterface<RefusalCase> {};

// Plays one lottery row against three refusals. In the dialog cases the test goes through them one
// by one, closing each dialog; in the others the draws follow by themselves and the totals are
// checked at the end.
TEST_P(LotteryRefusalTest, GivesAtMostThreeDrawsAndTheWaitEnds) {
    const RefusalCase& c = GetParam();
    const bool atQuestion = std::string(c.at) == "get_qa";
    // Three kinds of refusal: a post that fails in transport, an "Error" answer with its dialog,
    // and an answer of another status, "Busy", which opens none.
    ScriptedReply refusal = c.fails ? ScriptedReply::Fail(http::FailureKind::NoConnection)
                            : c.dialog ? ScriptedReply::Answer(Refused)
                                       : ScriptedReply::Answer(R"({"Result":{"Status":"Busy","Message":"","Code":""}})");
    for (int draw = 0; draw < 3; ++draw) {
        if (atQuestion) Client().Enqueue(ScriptedReply::Answer(Answer(ThreeTalks)));
        // A post that fails in transport is tried five times before its draw counts as refused, so
        // that case needs 3 x 5 = 15 failures. When the question is what refuses, a draw begins
        // with fresh talks, and their reply has to stand in the queue before the refusal.
        for (int attempt = 0; attempt < (c.fails ? 5 : 1); ++attempt) Client().Enqueue(refusal);
    }
    // A fourth draw would be answered from here and appear as a surplus post, so the counts below
    // do bound the number of draws.
    Client().SetFallback(ScriptedReply::Answer(Answer(ThreeTalks)));
    Play("SelvoraLottery\nText\t\t\t\tafter\tNext\n");
    // Without a dialog each refusal draws again at once.
    for (int draw = 1; c.dialog && draw <= 3; ++draw) {
        Step(40);
        // The count is taken twice, 100 frames apart, to show that an open dialog holds back the
        // next draw. The third dialog holds the scenario too: "after" must not be shown until it
        // has been closed.
        EXPECT_EQ(PostsTo(std::string("api/clubs/") + c.at), draw) << "draw " << draw;
        EXPECT_FALSE(Shown("after"));
        Step(100);
        EXPECT_EQ(PostsTo(std::string("api/clubs/") + c.at), draw) << "no new draw while the dialog is open";
        CloseTopDialog();
    }
    Step(40);
    EXPECT_EQ(PostsTo(std::string("api/clubs/") + c.at), c.fails ? 15 : 3);
    // Three in each of the cases, because a refused question leads to a new draw of the talks as
    // well and not just of the question.
    EXPECT_EQ(PostsTo("api/clubs/get_talk"), 3);
    EXPECT_TRUE(Shown("after"));
    EXPECT_TRUE(LogContains("3 draws in a row were refused"));
}

// The last argument names the tests after the name field. GoogleTest accepts letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LotteryRefusalTest,
    ::testing::Values(RefusalCase{"TalkError", "get_talk", true, false},
                      RefusalCase{"QuestionError", "get_qa", true, false},
                      RefusalCase{"TalkOtherStatus", "get_talk", false, false},
                      RefusalCase{"QuestionTransportFailure", "get_qa", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubCommandTest, ASelectionShowsTheEntryOfItsWaitTypeWithItsOwnJumpLabel) {
    preset = {{"GameTalkTbl[1].SelectLabel", "first"}, {"GameTalkTbl[2].SelectLabel", "second"},
              {"GameQuestionTbl[2].SelectAnswer", "answer two"}};
    // The seventh column, the wait type, gives the number of the entry, so the row with 2 shows
    // entry 2. Items stand in the order of the rows and not of the entries, which is why "second"
    // comes before "first".
    Play("SelvoraSelectionTalk\tGame_B\t\t\t\t\t2\nSelvoraSelectionTalk\tGame_A\t\t\t\t\t1\n"
         "SelvoraSelectionQuestion\tGame_Q\t\t\t\t\t2\n*Game_A\n*Game_B\n*Game_Q\n");
    const auto& items = play->GetSelection().Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Text, "second");
    EXPECT_EQ(items[0].JumpLabel, "Game_B");
    EXPECT_EQ(items[1].Text, "first");
    EXPECT_EQ(items[2].Text, "answer two");
    EXPECT_EQ(items[2].JumpLabel, "Game_Q");
}

TEST_F(ClubCommandTest, PlayerLinesShowTheChosenEntry) {
    preset = {{"GameTalkTbl[2].SelectContents", "my talk"}, {"GameQuestionTbl[2].PlayerAnswer", "my answer"}};
    // Both player rows take the entry with this number from their own table. The two texts differ,
    // so reading the wrong table would show. The rows carry "Next" and go on without a tap.
    selectedIndex = 2;
    Play("PlayerTalk\t主人公\t\t\t\tNext\nPlayerQuestion\t主人公\t\t\t\tNext\n");
    Step(30);
    EXPECT_TRUE(Shown("my talk"));
    EXPECT_TRUE(Shown("my answer"));
}

TEST_F(ClubCommandTest, AQuestionReplyToAnswerTwoSendsAnswerTwoAndTakesItsPoints) {
    preset = {{"QuestionID", "7"},
              {"GameQuestionTbl[1].Point", "5"},
              {"GameQuestionTbl[2].Point", "15"},
              {"GameQuestionTbl[2].CharacterAnswer", "two it is"},
              {"GameQuestionTbl[2].Pose", "P2"}};
    // With entry 2 chosen the points must be 15 and not 5, and the number itself is what goes out
    // as "answer".
    selectedIndex = 2;
    Client().Enqueue(ScriptedReply::Answer(Answer(Profile) + R"(,"ScenarioStart":true})"));
    Play("SelvoraQuestionTalk\tmito\n");
    // Checked before further steps are run: points, line and pose come from the parameters and do
    // not wait for the report. ScenarioStart comes with the server's answer and is therefore
    // checked after the steps.
    EXPECT_EQ(Param().GetParameterInt("Love"), 15);
    EXPECT_TRUE(Shown("two it is")) << "the line shows while the report runs";
    EXPECT_EQ(LastPattern(), "P2");
    Step(20);
    ASSERT_EQ(Client().Posts().size(), 1u);
    EXPECT_TRUE(Client().Posts()[0].Request.Url.ends_with("api/clubs/question"));
    EXPECT_EQ(FormValue(Client().Posts()[0], "question_id"), "7");
    EXPECT_EQ(FormValue(Client().Posts()[0], "answer"), "2");
    EXPECT_TRUE(Param().GetParameterBoolean("ScenarioStart"));
}

TEST_F(ClubCommandTest, ATalkReplyReportsItsTalkAndARefusalLeavesScenarioStart) {
    // ScenarioStart begins as true and the refusal carries false, so a true at the end shows that
    // a refused answer is not taken over. The 3 points are given before the refusal arrives.
    preset = {{"GameTalkTbl[1].ID", "11"}, {"GameTalkTbl[1].CharacterPoint", "3"}, {"GameTalkTbl[1].CharacterMessage", "hear a"}, {"ScenarioStart", "true"}};
    selectedIndex = 1;
    Client().Enqueue(
        ScriptedReply::Answer(R"({"Result":{"Status":"Error","Message":"not now","Code":"400"},"ScenarioStart":false})"));
    Play("SelvoraTalk\tmito\n");
    EXPECT_EQ(Param().GetParameterInt("Love"), 3);
    EXPECT_TRUE(Shown("hear a"));
    Step(20);
    ASSERT_EQ(Client().Posts().size(), 1u);
    EXPECT_EQ(FormValue(Client().Posts()[0], "talk_id"), "11");
    CloseTopDialog();
    EXPECT_TRUE(Param().GetParameterBoolean("ScenarioStart"));
}

TEST_F(ClubCommandTest, AReplyToAnEntryWithNoNumberCountsZeroAndSendsNothing) {
    Param().SetParameterInt("Love", 9);
    // Nothing is preset for entry 3, so it has neither an id nor points to work with.
    selectedIndex = 3;
    Play("SelvoraTalk\tmito\nSelvoraQuestionTalk\tmito\n");
    Step(20);
    EXPECT_EQ(Param().GetParameterInt("Love"), 0);
    EXPECT_TRUE(Client().Posts().empty());
    EXPECT_TRUE(LogContains("not reported"));
}

// Points that are a number, but an id that is not: the entry cannot be reported and earns nothing.
TEST_F(ClubCommandTest, AReplyWhoseIdAloneIsNoNumberCountsZero) {
    struct Case {
        const char* row;
        std::vector<std::pair<std::string, std::string>> entry;
    };
    for (const Case& c :
         {Case{"SelvoraTalk\tmito\n", {{"GameTalkTbl[1].ID", "x"}, {"GameTalkTbl[1].CharacterPoint", "3"}}},
          Case{"SelvoraQuestionTalk\tmito\n", {{"QuestionID", ""}, {"GameQuestionTbl[1].Point", "5"}}}}) {
        SCOPED_TRACE(c.row);
        preset = c.entry;
        // An older value, so the 0 expected below has to be written by the row: it is neither the
        // 9 left over nor the 3 or 5 points of the entry.
        preset.emplace_back("Love", "9");
        selectedIndex = 1;
        Play(c.row);
        Step(20);
        EXPECT_EQ(Param().GetParameterInt("Love"), 0);
        EXPECT_TRUE(Client().Posts().empty());
    }
}

// With no avatar the reply's character command gives up after its search; by then the player
// has read the line and the scenario waits on a later row, whose wait that give-up must not end.
TEST_F(ClubCommandTest, AReplysGivingUpOnTheAvatarLeavesTheWaitOfALaterRowAlone) {
    preset = {{"GameTalkTbl[1].ID", "11"}, {"GameTalkTbl[1].CharacterPoint", "3"}, {"GameTalkTbl[1].CharacterMessage", "hear a"}};
    selectedIndex = 1;
    Client().Enqueue(ScriptedReply::Answer(Answer(Profile) + R"(,"ScenarioStart":false})"));
    Client().Enqueue(ScriptedReply::Answer(Answer(ThreeTalks), 200, 420));  // the draw takes 7 s
    Client().Enqueue(ScriptedReply::Answer(Answer(OneQuestion)));
    Play("SelvoraTalk\tmito\nSelvoraLottery\nText\t\t\t\tafter\tNext\n");
    EXPECT_TRUE(Shown("hear a"));
    // The reply row has no "Next" and waits for its reader; two taps, with frames to act on them,
    // take the scenario on to the lottery row.
    RunFor(1);
    play->OnInputTap();
    Step(2);
    play->OnInputTap();
    Step(2);
    ASSERT_TRUE(play->IsWaitingCustomInput()) << "the lottery draws";
    // About 6 s after the start the avatar search is over, while the talk draw, begun at about 1
    // s, runs until about 8 s. In between, the lottery's wait has to stand.
    RunFor(5);
    EXPECT_TRUE(LogContains("no avatar was found"));
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_FALSE(Shown("after")) << "the lottery's wait ended before its draws";
    RunFor(2);
    EXPECT_TRUE(Shown("after"));
    EXPECT_EQ(Text("QuestionID"), "7");
}

// The protagonist's reply loses the expression and pose put into its row.
struct SpeakerCase {
    const char* name;
    const char* speaker;
    const char* pattern;
};

class ReplySpeakerTest : public ClubCommandTest, public ::testing::WithParamInterface<SpeakerCase> {};

TEST_P(ReplySpeakerTest, OnlyTheProtagonistLosesThePose) {
    // The same parameters serve both speakers: with "mito" the pose P9 becomes the pattern, with
    // "主人公" the pattern is empty although the text is still shown.
    preset = {{"Question", "why?"}, {"QuestionExpression", "THINK1"}, {"QuestionPose", "P9"}};
    Play(std::string("SelvoraQuestion\t") + GetParam().speaker + "\n");
    EXPECT_TRUE(Shown("why?"));
    EXPECT_EQ(LastPattern(), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(Speakers, ReplySpeakerTest,
                         ::testing::Values(SpeakerCase{"Character", "mito", "P9"},
                                           SpeakerCase{"Protagonist", "主人公", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the avatar in the scene each reply gives it the entry's expression, except the
// protagonist's, and its line still holds the scenario until it is read.
struct FaceCase {
    const char* name;
    const char* command;
    const char* speaker;
    const char* clip;     // the clip that ramps on, none for the protagonist
    const char* pattern;
};

class ReplyFaceTest : public ClubCommandTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ReplyFaceTest, TheAvatarTakesTheRepliesExpressionAndTheLineWaitsToBeRead) {
    const FaceCase& c = GetParam();
    // The avatar of this test is an object with a proxy that knows the three clips named by the
    // question, the talk and the answer.
    auto* proxy = engine::GameObject::Create("Chara").AddComponent<avatar::BlendShapeProxy>();
    for (const char* clip : {"THINK1", "SMILE1", "SMILE2"}) proxy->AddClip(std::string(clip));
    // One setup serves the six cases. Question, talk and answer carry different expressions and
    // poses, so a command that read another's entry would fail.
    preset = {{"Question", "why?"}, {"QuestionExpression", "THINK1"}, {"QuestionPose", "P9"},
              {"GameTalkTbl[1].ID", "11"}, {"GameTalkTbl[1].CharacterPoint", "3"},
              {"GameTalkTbl[1].CharacterMessage", "hear a"}, {"GameTalkTbl[1].CharacterExpression", "SMILE1"},
              {"GameTalkTbl[1].CharacterPose", "P1"}, {"QuestionID", "7"}, {"GameQuestionTbl[1].Point", "5"},
              {"GameQuestionTbl[1].CharacterAnswer", "one it is"}, {"GameQuestionTbl[1].Expression", "SMILE2"},
              {"GameQuestionTbl[1].Pose", "P2"}};
    selectedIndex = 1;
    // A fallback rather than a queued reply, because it suits a case whatever number of posts its
    // command makes.
    Client().SetFallback(ScriptedReply::Answer(Answer(Profile) + R"(,"ScenarioStart":false})"));
    Play(std::string(c.command) + "\t" + c.speaker + "\nText\t\t\t\tafter\tNext\n");
    EXPECT_EQ(LastPattern(), c.pattern);
    RunFor(1);
    // After 1 s the chosen clip stands at 0.75 and the other two at 0. The protagonist's cases
    // name no clip, so for them the three must stay at 0.
    for (const char* clip : {"THINK1", "SMILE1", "SMILE2"})
        EXPECT_EQ(proxy->GetValue(avatar::ShapeKey::FromName(clip)), std::string(clip) == c.clip ? 0.75f : 0.0f) << clip;
    // A second has gone by and the expression is set, yet this must not end the reader's wait: the
    // line holds until the taps.
    EXPECT_FALSE(Shown("after")) << "the line is not read yet";
    play->OnInputTap();
    Step(2);
    play->OnInputTap();
    Step(2);
    EXPECT_TRUE(Shown("after"));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyFaceTest,
    ::testing::Values(FaceCase{"Question", "SelvoraQuestion", "mito", "THINK1", "P9"},
                      FaceCase{"QuestionByProtagonist", "SelvoraQuestion", "主人公", "", ""},
                      FaceCase{"Talk", "SelvoraTalk", "mito", "SMILE1", "P1"},
                      FaceCase{"TalkByProtagonist", "SelvoraTalk", "主人公", "", ""},
                      FaceCase{"Answer", "SelvoraQuestionTalk", "mito", "SMILE2", "P2"},
                      FaceCase{"AnswerByProtagonist", "SelvoraQuestionTalk", "主人公", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Selvora::Scripts::Scenario::Testing
