/*
 * Tests the end of a tap game from both sides: the answer, built from JSON text, and the request
 * that asks for it. A table covers the two single values, which are strict about their type; one
 * test reads the collections, and the last shows which request field must be set before a form can
 * be made.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/apis/tap_games/EndRequest.h"
#include "game/server/response/TapGameResponse.h"
#include "platform/lang/Exceptions.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using namespace VxModule::Network::Response;

class TapValueTest : public AnswerTableTest {};

TEST_P(TapValueTest, ReadsTheValueByItsRule) { Check(); }

std::int64_t LevelUps(const std::string& members) { return TapGameResponse(Answer(members)).LevelUpCount(); }
std::int64_t TapMission(const std::string& members) { return TapGameResponse(Answer(members)).MissionInfo(); }

// LevelUpCount must be a whole JSON number of 32 bits. 2147483648 is one above the largest,
// 2147483647, and is refused instead of wrapping; 2.5 is not rounded and "2" is not converted.
// Absent and null both give 0.
INSTANTIATE_TEST_SUITE_P(
    Tap, TapValueTest,
    ::testing::Values(ValueCase{"LevelUpCount2", LevelUps, R"("LevelUpCount":2)", 2},
                      ValueCase{"LevelUpCountAbsent", LevelUps, "", 0},
                      ValueCase{"LevelUpCountNull", LevelUps, R"("LevelUpCount":null)", 0},
                      ValueCase{"LevelUpCountFraction", LevelUps, R"("LevelUpCount":2.5)", std::nullopt},
                      ValueCase{"LevelUpCountText", LevelUps, R"("LevelUpCount":"2")", std::nullopt},
                      ValueCase{"LevelUpCountBeyond32Bits", LevelUps, R"("LevelUpCount":2147483648)",
                                std::nullopt},
                      ValueCase{"TapMissionTrue", TapMission, R"("MissionInfo":true)", 1},
                      ValueCase{"TapMissionText", TapMission, R"("MissionInfo":"yes")", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class TapAnswersTest : public RecordTest {};

TEST_F(TapAnswersTest, TheEndCarriesItsFiveCollections) {
    const TapGameResponse end(Answer(R"("LevelUpCount":1,"UserGames":[{"TapGameDays":"2024-01-01 09:00:00",
        "ClearStages":"1,2"}],"UserItems":[{"ItemID":1,"Value":2}])"));
    EXPECT_EQ(end.LevelUpCount(), 1);
    EXPECT_EQ(end.UserGameData()->UserGames()->size(), 1u);
    EXPECT_EQ(end.UserItemData()->UserItems()->at(0).Value(), 2);
    // A missing key can be told from an empty list by IsKeyPresent. IsReadCompleted cannot tell
    // them apart, as it is true for the absent collections below.
    EXPECT_FALSE(end.UserLevelData()->IsKeyPresent());
    EXPECT_TRUE(end.UserOrderMissionData()->IsReadCompleted());
    EXPECT_TRUE(end.UserMissionCounterData()->IsReadCompleted());
    EXPECT_TRUE(Logs().empty());
}

TEST_F(TapAnswersTest, AnEndWithoutItsItemsTextHasNoForm) {
    VxModule::Network::Apis::TapGames::EndRequest request;
    // Identity and token are filled in first, so that the missing GetItems is the one cause of the
    // throw.
    request.Ids.emplace("1", "u");
    request.OneTimeToken.emplace();
    EXPECT_THROW(request.GetPostDictionary(), lang::NullReferenceException);
    // An empty text is a value and is posted; an unset one is an error. The field comes third in
    // the form, at index 2.
    request.GetItems = "";
    EXPECT_EQ(request.GetPostDictionary().at(2), (std::pair<std::string, std::string>{"GetItems", ""}));
}

}  // namespace
}  // namespace Selvora::Testing
