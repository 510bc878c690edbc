// Rows made only of required integers: each reads its keys in order, and a failure at a middle
// key keeps the fields before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/users/UserBillingEpisode.h"
#include "game/data/users/UserCharacterAvatar.h"
#include "game/data/users/UserExCoin.h"
#include "game/data/users/UserItem.h"
#include "game/data/users/UserLevel.h"
#include "game/data/users/UserMissionCounter.h"
#include "game/data/users/UserOrderMission.h"
#include "game/data/users/UserProssessionAvatar.h"
#include "game/data/users/UserStillVoice.h"
#include "game/data/users/UserWork.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database::Users {
namespace {

// Left undefined on purpose: a row type added to the suite without its QX_FIELDS entry fails to
// compile.
template <typename Row>
struct Fields;

// Specializes Fields for one row type and ends in the head of Values, so the braces written after
// each use become that function's body. List the keys in the order the row reads them and return
// the values in that same order, since the tests match the two by position.
#define QX_FIELDS(Row, ...)                                                   \
    template <>                                                               \
    struct Fields<Row> {                                                      \
        static std::vector<std::string_view> Keys() { return {__VA_ARGS__}; } \
        static std::vector<std::int32_t> Values(const Row& r);                \
    };                                                                        \
    std::vector<std::int32_t> Fields<Row>::Values(const Row& r)

QX_FIELDS(UserCharacterAvatar, "CharacterID", "AvatarID", "Value") {
    return {r.CharacterID(), r.AvatarID(), r.Value()};
}
QX_FIELDS(UserProssessionAvatar, "UserID", "AvatarID", "Value") {
    return {r.UserID(), r.AvatarID(), r.Value()};
}
QX_FIELDS(UserWork, "ID", "WorkID", "ReleaseCount") { return {r.ID(), r.WorkID(), r.ReleaseCount()}; }
QX_FIELDS(UserStillVoice, "ID", "StillVoiceSettingID", "Value") {
    return {r.ID(), r.StillVoiceSettingID(), r.Value()};
}
QX_FIELDS(UserBillingEpisode, "ID", "BillingEpisodeID", "Value") {
    return {r.ID(), r.BillingEpisodeID(), r.Value()};
}
// The shortest row: with two keys the middle index is 1, so a failure at "Value" leaves only
// ItemID.
QX_FIELDS(UserItem, "ItemID", "Value") { return {r.ItemID(), r.Value()}; }
QX_FIELDS(UserExCoin, "ID", "GachaTypeID", "Value") { return {r.ID(), r.GachaTypeID(), r.Value()}; }
// The longest row: with seven keys the middle index is 3, so a failure at "CharmLevel" keeps the
// three fields before it.
QX_FIELDS(UserLevel, "TotalMoney", "PositionLevel", "MemberLevel", "CharmLevel", "CharmExp", "WorkLevel",
          "WorkExp") {
    return {r.TotalMoney(), r.PositionLevel(), r.MemberLevel(), r.CharmLevel(),
            r.CharmExp(),   r.WorkLevel(),     r.WorkExp()};
}
QX_FIELDS(UserMissionCounter, "ID", "MissionTypeID", "Value") {
    return {r.ID(), r.MissionTypeID(), r.Value()};
}
QX_FIELDS(UserOrderMission, "ID", "OrderMissionID", "ReceiptFlg") {
    return {r.ID(), r.OrderMissionID(), r.ReceiptFlg()};
}

#undef QX_FIELDS

// One fixture for all the row types; whatever differs between them comes from Fields<Row>.
template <typename Row>
class UserRowsTest : public Testing::RecordTest {
protected:
    // The row's keys with the values 1, 2, 3...; the key at `bad` holds `badValue` instead.
    static Row Read(std::size_t bad = SIZE_MAX, std::string_view badValue = "") {
        // For UserItem without a bad key this builds {"ItemID":1,"Value":2}.
        std::string json = "{";
        const auto keys = Fields<Row>::Keys();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) json += ",";
            json += "\"" + std::string(keys[i]) + "\":";
            // The bad value goes in as raw JSON, so a text must bring its own quotes. The default
            // index SIZE_MAX matches no key and leaves every value good.
            json += i == bad ? std::string(badValue) : std::to_string(i + 1);
        }
        return ReadRow<Row>(json + "}");
    }
};

using IntRows =
    ::testing::Types<UserCharacterAvatar, UserProssessionAvatar, UserWork, UserStillVoice, UserBillingEpisode,
                     UserItem, UserExCoin, UserLevel, UserMissionCounter, UserOrderMission>;
// Runs each TYPED_TEST below once for every type in the list.
TYPED_TEST_SUITE(UserRowsTest, IntRows);

TYPED_TEST(UserRowsTest, ReadsEveryKeyInOrder) {
    // Inside a typed test the fixture is a dependent base class, so its members are found only
    // through this->.
    const TypeParam row = this->Read();
    EXPECT_TRUE(row.IsReadCompleted());
    std::vector<std::int32_t> expected;
    // The expected values are 1, 2, 3 and so on, as Read() wrote them; two getters swapped in a
    // row would break the comparison.
    for (std::size_t i = 0; i < Fields<TypeParam>::Keys().size(); ++i)
        expected.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(Fields<TypeParam>::Values(row), expected);
    EXPECT_TRUE(this->Logs().empty());
}

TYPED_TEST(UserRowsTest, AFailingMiddleKeyKeepsTheKeysBefore) {
    // Integer division: three keys give index 1. At least one key lies before the failure in every
    // listed row.
    const std::size_t middle = Fields<TypeParam>::Keys().size() / 2;
    // In turn: no value, one above the 32-bit maximum, a whole number written with a fraction, a
    // number inside a text, and a boolean. None of them is converted to an integer.
    for (const char* bad : {"null", "2147483648", "3.0", "\"4\"", "true"}) {
        const TypeParam row = this->Read(middle, bad);
        EXPECT_FALSE(row.IsReadCompleted()) << bad;
        const auto values = Fields<TypeParam>::Values(row);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The keys after the middle one hold good values in the JSON, yet their fields must be
            // 0, because the reading does not go on past the failure.
            EXPECT_EQ(values[i], i < middle ? static_cast<int>(i) + 1 : 0) << bad << " field " << i;
        }
    }
    // Five readings, one line each, gathered in a log that the loop never clears.
    EXPECT_EQ(this->Logs().size(), 5u);
}

// The flag is compared with -1 exactly; testing it for non-zero would wrongly count 1 as received.
TEST(UserOrderMissionTest, OnlyMinusOneMeansReceived) {
    for (const auto& [flag, received] :
         {std::pair{"-1", true}, std::pair{"1", false}, std::pair{"0", false}}) {
        // The row is built straight from a parsed node, as this test has no record fixture to read
        // through.
        auto node = Dravo::Json::JsonNode::Parse(std::string(R"({"ID":1,"OrderMissionID":2,"ReceiptFlg":)") +
                                                 flag + "}");
        EXPECT_EQ(UserOrderMission(node).IsRewardReceived(), received) << flag;
    }
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
