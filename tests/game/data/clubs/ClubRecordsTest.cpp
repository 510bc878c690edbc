/*
 * Checks how the club records read talks, questions and the character's reaction from JSON.
 * Numbers are required and must fit 32 bits, while a missing text is merely absent. The records do
 * not read in the order of the JSON keys, so a bad point also leaves texts unread that stand
 * before it in the JSON. Each failed read adds one log line, counted over the whole test.
 */
#include <gtest/gtest.h>

#include "game/data/clubs/CharacterActionData.h"
#include "game/data/clubs/ClubQuestionData.h"
#include "game/data/clubs/ClubTalkData.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database {
namespace {

using Clubs::ClubQuestionData;
using Clubs::ClubTalkData;

class ClubRecordsTest : public Testing::RecordTest {};

TEST_F(ClubRecordsTest, TalkReadsItsPointsBeforeItsTexts) {
    const ClubTalkData talk(
        Parse(R"({"ID":8,"SelectLabel":"A","SelectContents":"Nice day","CharacterMessage":"Yes!",
        "CharacterPoint":3,"CharacterExpression":"smile","CharacterPose":"wave"})"));
    EXPECT_TRUE(talk.IsReadCompleted());
    EXPECT_EQ(talk.ID(), 8);
    EXPECT_EQ(talk.SelectLabel(), "A");
    EXPECT_EQ(talk.SelectContents(), "Nice day");
    EXPECT_EQ(talk.CharacterMessage(), "Yes!");
    EXPECT_EQ(talk.CharacterPoint(), 3);
    EXPECT_EQ(talk.CharacterExpression(), "smile");
    EXPECT_EQ(talk.CharacterPose(), "wave");

    // Without the points the texts stay absent, as they come after.
    const ClubTalkData noPoints(Parse(R"({"ID":8,"SelectLabel":"A","CharacterMessage":"Yes!"})"));
    EXPECT_FALSE(noPoints.IsReadCompleted());
    EXPECT_EQ(noPoints.ID(), 8);
    EXPECT_FALSE(noPoints.SelectLabel().has_value());
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(ClubRecordsTest, TalkIdsBeyond32BitsFailInsteadOfWrapping) {
    // 2^32 + 1 would otherwise read as talk 1 and be sent back as such.
    const ClubTalkData talk(Parse(R"({"ID":4294967297,"CharacterPoint":1})"));
    EXPECT_FALSE(talk.IsReadCompleted());
    EXPECT_EQ(talk.ID(), 0);
    // -2147483649 is one below the smallest 32-bit value. The ID before it is kept and the point
    // stays 0 instead of wrapping to 2147483647.
    const ClubTalkData points(Parse(R"({"ID":1,"CharacterPoint":-2147483649})"));
    EXPECT_EQ(points.ID(), 1);
    EXPECT_EQ(points.CharacterPoint(), 0);
    EXPECT_EQ(Logs().size(), 2u);
}

TEST_F(ClubRecordsTest, QuestionReadsBothAnswersAndMissingTextsStayAbsent) {
    const ClubQuestionData question(
        Parse(R"({"ID":40,"Question":"Tea or coffee?","QuestionExpression":"think",
        "FirstPoint":2,"SelectAnswerFirst":"Tea","AnswerFirstPlayer":"Tea, please","AnswerFirstCharacter":"Me too",
        "AnswerFirstExpression":"smile","AnswerFirstPose":"nod","SecondPoint":1,"SelectAnswerSecond":"Coffee",
        "AnswerSecondPlayer":"Coffee","AnswerSecondCharacter":"Oh","AnswerSecondExpression":"pout",
        "AnswerSecondPose":"shrug"})"));
    EXPECT_TRUE(question.IsReadCompleted());
    EXPECT_EQ(question.ID(), 40);
    EXPECT_EQ(question.Question(), "Tea or coffee?");
    // The JSON has no QuestionPose, yet the question above counted as complete: texts are
    // optional.
    EXPECT_FALSE(question.QuestionPose().has_value());
    EXPECT_EQ(question.FirstPoint(), 2);
    EXPECT_EQ(question.AnswerFirstPose(), "nod");
    EXPECT_EQ(question.SecondPoint(), 1);
    EXPECT_EQ(question.SelectAnswerSecond(), "Coffee");
    EXPECT_EQ(question.AnswerSecondPose(), "shrug");

    // 2147483648 is one above the largest 32-bit value, so the reading ends at FirstPoint. The
    // question text comes before it and is kept; the first answer's label comes after it and is
    // lost.
    const ClubQuestionData badPoint(
        Parse(R"({"ID":40,"Question":"q","FirstPoint":2147483648,"SelectAnswerFirst":"a"})"));
    EXPECT_FALSE(badPoint.IsReadCompleted());
    EXPECT_EQ(badPoint.Question(), "q");
    EXPECT_FALSE(badPoint.SelectAnswerFirst().has_value());

    // An empty node has no ID to read, so it fails with a log line of its own, the second after
    // the bad point.
    const ClubQuestionData nothing{Dravo::Json::JsonNode()};
    EXPECT_FALSE(nothing.IsReadCompleted());
    EXPECT_EQ(Logs().size(), 2u);
}

TEST_F(ClubRecordsTest, CharacterActionFromTheAnswerRoot) {
    // The record takes the whole answer and finds its action under the CharacterAction key, so the
    // test passes the root and not the inner object.
    const CharacterActionData data(Parse(R"({"CharacterAction":{"UpPoint":5,"CharacterMessage":"Thanks!",
        "CharacterExpression":"joy","CharacterPose":"bow"}})"));
    ASSERT_TRUE(data.CharacterAction().has_value());
    EXPECT_TRUE(data.IsReadCompleted());
    EXPECT_EQ(data.CharacterAction()->UpPoint(), 5);
    EXPECT_EQ(data.CharacterAction()->CharacterMessage(), "Thanks!");
    EXPECT_EQ(data.CharacterAction()->CharacterExpression(), "joy");
    EXPECT_EQ(data.CharacterAction()->CharacterPose(), "bow");
}

TEST_F(ClubRecordsTest, AnAnswerWithoutAnActionGivesAnEmptyOneSilently) {
    // A missing key and an explicit null must give the same result: an action is present, with 0
    // points and no texts, so a caller can read it without a check of its own.
    for (const char* json : {R"({})", R"({"CharacterAction":null})"}) {
        const CharacterActionData data(Parse(json));
        ASSERT_TRUE(data.CharacterAction().has_value()) << json;
        EXPECT_EQ(data.CharacterAction()->UpPoint(), 0);
        EXPECT_FALSE(data.CharacterAction()->CharacterMessage().has_value());
    }
    EXPECT_TRUE(Logs().empty());

    // Only a root that is no object leaves the holder without an action.
    const CharacterActionData broken(Parse("[]"));
    EXPECT_FALSE(broken.CharacterAction().has_value());
    EXPECT_FALSE(broken.IsReadCompleted());
    EXPECT_EQ(Logs().size(), 1u);

    // A number written as text is not converted. UpPoint fails, the message after it stays absent,
    // and the holder still has an action, though an incomplete one.
    const CharacterActionData badPoint(
        Parse(R"({"CharacterAction":{"UpPoint":"5","CharacterMessage":"m"}})"));
    EXPECT_FALSE(badPoint.IsReadCompleted());
    EXPECT_FALSE(badPoint.CharacterAction()->CharacterMessage().has_value());
}

}  // namespace
}  // namespace Selvora::VxModule::Database
