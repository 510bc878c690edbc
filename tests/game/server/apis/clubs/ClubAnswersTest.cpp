/*
 * Checks how the club and episode answers are read, with most of the weight on single flags and
 * numbers. The table tests pass a JSON fragment to a reader function that builds one answer and
 * returns one value as a number, and std::nullopt marks a fragment whose reading must fail. The
 * rules differ between answers for the same key, so ScenarioStart has a reader for each. The
 * fixture tests cover what the table can't show: the exception type, the collections and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/response/ClubExitResponse.h"
#include "game/server/response/ClubOrderResponse.h"
#include "game/server/response/ClubPresentResponse.h"
#include "game/server/response/GetQuestionResponse.h"
#include "game/server/response/GetTalkResponse.h"
#include "game/server/response/PlayEpisodeResponse.h"
#include "game/server/response/QuestionResponse.h"
#include "game/server/response/TalkResponse.h"
#include "platform/lang/Exceptions.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using namespace VxModule::Network::Response;

class ClubValueTest : public AnswerTableTest {};

TEST_P(ClubValueTest, ReadsTheValueByItsRule) { Check(); }

// Builds a whole answer to read one flag, so a row that expects a value also shows that the answer
// builds without the collections it leaves out. True comes back as 1 and false as 0.
std::int64_t TalkStart(const std::string& members) { return TalkResponse(Answer(members)).ScenarioStart(); }
std::int64_t QuestionStart(const std::string& members) {
    return QuestionResponse(Answer(members)).ScenarioStart();
}
std::int64_t OrderStart(const std::string& members) {
    return ClubOrderResponse(Answer(members)).ScenarioStart();
}
std::int64_t PresentStart(const std::string& members) {
    return ClubPresentResponse(Answer(members)).ScenarioStart();
}
// The rows for Chapter and EpisodeNum leave the other key out in places, so each must be readable
// without its neighbour.
std::int64_t Chapter(const std::string& members) { return PlayEpisodeResponse(Answer(members)).Chapter(); }
std::int64_t EpisodeNum(const std::string& members) {
    return PlayEpisodeResponse(Answer(members)).EpisodeNum();
}
std::int64_t Premium(const std::string& members) { return PlayEpisodeResponse(Answer(members)).PremiumFlg(); }
std::int64_t ExitMission(const std::string& members) {
    return ClubExitResponse(Answer(members)).MissionInfo();
}

// The number rows guard against silent conversion. 4294967298 is 2^32 + 2, so keeping its low 32
// bits would give chapter 2, and cutting 2.5 down would give 2 as well; both must fail instead. A
// number in quotes is not converted either. When moving a reader from one group to the other, its
// absent and null rows change between std::nullopt and 0.
INSTANTIATE_TEST_SUITE_P(
    Club, ClubValueTest,
    ::testing::Values(
        // Without a presence test: absent and null fail too.
        ValueCase{"TalkStartTrue", TalkStart, R"("ScenarioStart":true)", 1},
        ValueCase{"TalkStartAbsent", TalkStart, "", std::nullopt},
        ValueCase{"TalkStartNull", TalkStart, R"("ScenarioStart":null)", std::nullopt},
        ValueCase{"TalkStartText", TalkStart, R"("ScenarioStart":"true")", std::nullopt},
        ValueCase{"QuestionStartFalse", QuestionStart, R"("ScenarioStart":false)", 0},
        ValueCase{"QuestionStartAbsent", QuestionStart, "", std::nullopt},
        ValueCase{"QuestionStartNumber", QuestionStart, R"("ScenarioStart":1)", std::nullopt},
        ValueCase{"PresentStartTrue", PresentStart, R"("ScenarioStart":true)", 1},
        ValueCase{"PresentStartAbsent", PresentStart, "", std::nullopt},
        ValueCase{"PresentStartNull", PresentStart, R"("ScenarioStart":null)", std::nullopt},
        // With it: absent and null are false, another type still fails.
        ValueCase{"OrderStartTrue", OrderStart, R"("ScenarioStart":true)", 1},
        ValueCase{"OrderStartAbsent", OrderStart, "", 0},
        ValueCase{"OrderStartNull", OrderStart, R"("ScenarioStart":null)", 0},
        ValueCase{"OrderStartText", OrderStart, R"("ScenarioStart":"yes")", std::nullopt},
        ValueCase{"Chapter2", Chapter, R"("Chapter":2,"EpisodeNum":5)", 2},
        ValueCase{"ChapterAbsent", Chapter, R"("EpisodeNum":5)", 0},
        ValueCase{"ChapterNull", Chapter, R"("Chapter":null)", 0},
        ValueCase{"ChapterText", Chapter, R"("Chapter":"2")", std::nullopt},
        ValueCase{"ChapterFraction", Chapter, R"("Chapter":2.5)", std::nullopt},
        ValueCase{"ChapterBeyond32Bits", Chapter, R"("Chapter":4294967298)", std::nullopt},
        ValueCase{"EpisodeNum5", EpisodeNum, R"("Chapter":2,"EpisodeNum":5)", 5},
        ValueCase{"EpisodeNumText", EpisodeNum, R"("EpisodeNum":"5")", std::nullopt},
        ValueCase{"PremiumTrue", Premium, R"("PremiumFlg":true)", 1},
        ValueCase{"PremiumAbsent", Premium, "", 0},
        ValueCase{"PremiumText", Premium, R"("PremiumFlg":"true")", std::nullopt},
        ValueCase{"ExitMissionTrue", ExitMission, R"("MissionInfo":true)", 1},
        ValueCase{"ExitMissionAbsent", ExitMission, "", 0},
        ValueCase{"ExitMissionNull", ExitMission, R"("MissionInfo":null)", 0},
        ValueCase{"ExitMissionText", ExitMission, R"("MissionInfo":"yes")", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class ClubAnswersTest : public RecordTest {};

// ScenarioStart is missing, and a talk reads it without a presence test, so the constructor throws
// instead of reporting false. The table row for the absent flag expects just a failure, while this
// pins the exception type that callers can catch.
TEST_F(ClubAnswersTest, ATalkAnswerWithOnlyTheEnvelopeAndProfileIsNotBuilt) {
    EXPECT_THROW(TalkResponse{R"({"Result":{"Status":"Success","Message":"","Code":"200"},"User":{"ID":1}})"},
                 lang::NullReferenceException);
}

TEST_F(ClubAnswersTest, TheExitCarriesItsFourCollectionsFromTheRoot) {
    // The collections and MissionInfo lie side by side at the root of the answer. Two of the four
    // collections are left out on purpose for the checks further down.
    const ClubExitResponse exit(Answer(R"("UserCharacters":[{"CharacterID":2,"ScenarioLevelID":1,
        "FavorabilityRating":3,"DegreeOfContribution":4,"PremiumList":"","PlayScenarioList":"","WearAvatarID":1}],
        "UserTalks":[{"CharacterID":2,"TalkIds":"1,3"}],"MissionInfo":true)"));
    // The profile is optional, so its presence is settled before the token is read through it.
    ASSERT_TRUE(exit.UserData().has_value());
    // The token is not among the members above: Answer supplies the profile that holds it.
    EXPECT_EQ(exit.UserData()->OneTimeToken(), "next");
    EXPECT_EQ(exit.UserCharacterData()->UserCharacters()->at(0).CharacterID(), 2);
    EXPECT_EQ(exit.UserTalkData()->UserTalks()->size(), 1u);
    // Left out: empty, and said to be left out so the holders keep theirs.
    EXPECT_TRUE(exit.UserOrderMissionData()->UserOrderMissions()->empty());
    EXPECT_FALSE(exit.UserOrderMissionData()->IsKeyPresent());
    // A collection that was left out still counts as completely read. Absence is told by
    // IsKeyPresent, not by this flag.
    EXPECT_TRUE(exit.UserMissionCounterData()->IsReadCompleted());
    EXPECT_TRUE(exit.MissionInfo());
    // Leaving out the two collections is normal for this answer and must not be logged.
    EXPECT_TRUE(Logs().empty());
}

// Questions() gives an object even without its key, so callers can't detect the gap by a missing
// object and have to ask IsReadCompleted. This differs from the collections of the exit, where a
// missing key still counts as completely read.
TEST_F(ClubAnswersTest, TheQuestionIsThereEvenWhenTheAnswerHasNone) {
    const GetQuestionResponse none(Answer(""));
    EXPECT_FALSE(none.Questions().IsReadCompleted());
    EXPECT_FALSE(Logs().empty()) << "the missing question is logged";
}

}  // namespace
}  // namespace Selvora::Testing
