/*
 * Checks how the answers to buying and to creating an avatar are read from JSON. The table tests
 * hand a fragment of members to a small reader function, which builds the answer and returns one
 * value as a number; std::nullopt in a row means that the reading must fail. The fixture test then
 * looks at whole answers, their collections and what they log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/response/AvatarBuyResponse.h"
#include "game/server/response/AvatarCreateResponse.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using namespace VxModule::Network::Response;

class AvatarValueTest : public AnswerTableTest {};

TEST_P(AvatarValueTest, ReadsTheValueByItsRule) { Check(); }

// The profile's id when the purchase answer is built.
std::int64_t BuyerId(const std::string& members) { return AvatarBuyResponse(Bare(members)).UserData().ID(); }
// The flag is widened to a number so that it fits the table: true is 1, false is 0. Unlike
// BuyerId, which uses Bare and lets the row spell out "User", this goes through Answer.
std::int64_t CreateMission(const std::string& members) {
    return AvatarCreateResponse(Answer(members)).MissionInfo();
}

// The generator at the end makes the row's name part of the test name, so names must be unique and
// hold just letters, digits and underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(
    Avatar, AvatarValueTest,
    ::testing::Values(
        // The purchase's profile is the first element of an array; nothing else builds.
        ValueCase{"BuyUserArray", BuyerId,
                  R"("User":[{"ID":7,"OnetimeToken":"t"}],"UserProssessionAvatars":[])", 7},
        ValueCase{"BuyUserArrayOfTwo", BuyerId, R"("User":[{"ID":7},{"ID":8}])", 7},
        ValueCase{"BuyUserObject", BuyerId, R"("User":{"ID":7})", std::nullopt},
        ValueCase{"BuyUserEmptyArray", BuyerId, R"("User":[])", std::nullopt},
        ValueCase{"BuyUserNull", BuyerId, R"("User":null)", std::nullopt},
        ValueCase{"BuyUserAbsent", BuyerId, R"("UserProssessionAvatars":[])", std::nullopt},
        ValueCase{"CreateMissionTrue", CreateMission, R"("MissionInfo":true)", 1},
        ValueCase{"CreateMissionAbsent", CreateMission, "", 0},
        ValueCase{"CreateMissionText", CreateMission, R"("MissionInfo":"yes")", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class AvatarAnswersTest : public RecordTest {};

TEST_F(AvatarAnswersTest, ThePurchaseCarriesTheOwnedCostumesAndTheCreationItsFourCollections) {
    const AvatarBuyResponse bought(Bare(R"("User":[{"ID":7,"Uid":"u","OnetimeToken":"t"}],
        "UserProssessionAvatars":[{"UserID":7,"AvatarID":61,"Value":1}])"));
    EXPECT_EQ(bought.UserData().Uid(), "u");
    ClearLog();  // the short profile is logged as partly read
    EXPECT_EQ(bought.UserProssessionAvatarData()->UserProssessionAvatars()->at(0).AvatarID(), 61);

    // The item has a value of 0 and is still expected in the list: rows are not dropped for being
    // used up.
    const AvatarCreateResponse made(Answer(R"("UserItems":[{"ItemID":63,"Value":0}],
        "UserProssessionAvatars":[{"UserID":7,"AvatarID":1,"Value":1}],"UserOrderMissions":null)"));
    EXPECT_EQ(made.UserItemData()->UserItems()->at(0).ItemID(), 63);
    EXPECT_EQ(made.UserProssessionAvatarData()->UserProssessionAvatars()->size(), 1u);
    EXPECT_TRUE(made.UserOrderMissionData()->UserOrderMissions()->empty());
    EXPECT_TRUE(made.UserOrderMissionData()->IsKeyPresent()) << "null is sent, and replaces";
    // This key is left out instead of null, and IsKeyPresent is what tells the two apart.
    EXPECT_FALSE(made.UserMissionCounterData()->IsKeyPresent());
    EXPECT_FALSE(made.MissionInfo());
    // The log was cleared after the purchase was built, so this covers the creation: neither its
    // null collection nor the one left out may log anything.
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
}  // namespace Selvora::Testing
