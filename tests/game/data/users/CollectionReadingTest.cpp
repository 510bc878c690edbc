/*
 * Runs the same reading rules over every listed collection container, so that they all treat a
 * root key, its array and its rows alike. Sample supplies the row texts and a common way to reach
 * the list, and Answer wraps a value in the container's own root key. The tests tell three
 * outcomes apart: an empty list that counts as complete, a list holding an incomplete row, and no
 * list at all with the collection itself incomplete.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/data/gacha/BannerData.h"
#include "game/data/gacha/ExchangeData.h"
#include "game/data/gacha/ExchangeItemData.h"
#include "game/data/gacha/GachaData.h"
#include "game/data/gacha/GachaResultData.h"
#include "game/data/answers/StageClearData.h"
#include "game/data/users/CollectionReading.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserExCoinData.h"
#include "game/data/users/UserGachaData.h"
#include "game/data/users/UserGameData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserMessageData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserPresentData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/data/users/UserTalkData.h"
#include "game/data/users/UserWorkData.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database {
namespace {

using namespace Users;

// Per container: one element that reads whole and one that fails at its first read (one log line).
template <typename Data>
struct Sample;

// Rows gives the differently named list accessors one name, so a typed test can call them without
// knowing the container. It returns a reference, so the container passed in must outlive its use.
#define QX_SAMPLE(Data, List, GoodRow, BadRow)                            \
    template <>                                                           \
    struct Sample<Data> {                                                 \
        static constexpr std::string_view Good = GoodRow;                 \
        static constexpr std::string_view Bad = BadRow;                   \
        static const auto& Rows(const Data& data) { return data.List(); } \
    };

// Each text is one bare object, which lets the tests join several into an array. Most bad rows
// leave out a key that the good row has, while the one for UserGameData keeps its first key but
// gives it text that is no date.
QX_SAMPLE(UserCharacterData, UserCharacters,
          R"({"CharacterID":1,"ScenarioLevelID":2,"FavorabilityRating":3,"DegreeOfContribution":4})",
          R"({"ScenarioLevelID":2})")
QX_SAMPLE(
    UserLevelData, UserLevels,
    R"({"TotalMoney":1,"PositionLevel":2,"MemberLevel":3,"CharmLevel":4,"CharmExp":5,"WorkLevel":6,"WorkExp":7})",
    R"({"PositionLevel":2})")
QX_SAMPLE(UserItemData, UserItems, R"({"ItemID":1,"Value":2})", R"({"Value":2})")
QX_SAMPLE(UserStaffData, UserStaffs,
          R"({"StaffID":1,"Level":2,"LimitBreakNum":0,"Exp":3,"Hp":4,"Power":5,"Intelligence":6,"Charm":7,
              "Technology":8,"CharacteristicPow":0,"CharacteristicInt":0,"CharacteristicCha":0,"CharacteristicTec":0})",
          R"({"Level":2})")
QX_SAMPLE(UserWorkData, UserWorks, R"({"ID":1,"WorkID":2,"ReleaseCount":3})", R"({"WorkID":2})")
QX_SAMPLE(UserPresentData, UserPresents, R"({"ID":1,"ItemID":2,"Value":3})", R"({"Value":3})")
QX_SAMPLE(UserGameData, UserGames, R"({"TapGameDays":"2024-05-01 10:00:00","ClearStages":"1"})",
          R"({"TapGameDays":"yesterday"})")
QX_SAMPLE(UserProssessionAvatarData, UserProssessionAvatars, R"({"UserID":1,"AvatarID":2,"Value":1})",
          R"({"AvatarID":2})")
QX_SAMPLE(UserMessageData, UserMessages, R"({"ID":1,"Message":"hello"})", R"({"Message":"hello"})")
QX_SAMPLE(UserTalkData, UserTalks, R"({"CharacterID":1,"TalkIds":"1,2"})", R"({"TalkIds":"1,2"})")
QX_SAMPLE(UserOrderMissionData, UserOrderMissions, R"({"ID":1,"OrderMissionID":2,"ReceiptFlg":0})",
          R"({"OrderMissionID":2})")
QX_SAMPLE(UserMissionCounterData, UserMissionCounters, R"({"ID":1,"MissionTypeID":4,"Value":9})",
          R"({"MissionTypeID":4})")
QX_SAMPLE(UserCharacterAvatarData, UserCharacterAvatars, R"({"CharacterID":1,"AvatarID":2,"Value":1})",
          R"({"AvatarID":2})")
QX_SAMPLE(UserBillingEpisodeData, UserBillingEpisodes, R"({"ID":1,"BillingEpisodeID":2,"Value":1})",
          R"({"BillingEpisodeID":2})")
QX_SAMPLE(UserStillVoiceData, UserStillVoices, R"({"ID":1,"StillVoiceSettingID":2,"Value":1})",
          R"({"StillVoiceSettingID":2})")
QX_SAMPLE(UserExCoinData, UserExCoins, R"({"ID":1,"GachaTypeID":2,"Value":30})", R"({"GachaTypeID":2})")
QX_SAMPLE(UserAdData, UserAdSettings, R"({"AdSettingID":3})", R"({"StartDays":"2024-05-01 10:00:00"})")
QX_SAMPLE(UserGachaData, UserItems, R"({"ItemID":1,"Value":2})", R"({"Value":2})")
QX_SAMPLE(StageClearData, GetItems, R"({"item_id":1,"value":2})", R"({"item_id":1})")
QX_SAMPLE(GachaData, Gachas,
          R"({"ID":1,"Name":"n","Title":"t","ImageID":"g1","ContentsUrl":"u","SelectablePeriod":0})",
          R"({"Name":"n"})")
QX_SAMPLE(GachaResultData, GachaResults,
          R"({"TargetType":"Item","TargetID":1,"Value":1,"ExFlg":false,"ExCoin":0})",
          R"({"TargetType":"Item"})")
QX_SAMPLE(ExchangeData, Exchanges, R"({"ID":1,"GachaTypeID":2,"ImageID":"e1","SelectablePeriod":0})",
          R"({"GachaTypeID":2})")
QX_SAMPLE(ExchangeItemData, ExchangeItems,
          R"({"ID":1,"ExchangeID":2,"TargetType":1,"TargetID":3,"Value":1,"ExCoin":10,"AcquisitionLimit":5})",
          R"({"ExchangeID":2})")
QX_SAMPLE(BannerData, Banners, R"({"ID":1,"Title":"t","BannerTypeID":1,"Url":"u","ImageID":"b1"})",
          R"({"Title":"t"})")

#undef QX_SAMPLE

template <typename Data>
class CollectionReadingTest : public Testing::RecordTest {
protected:
    // An answer whose root key holds `value`, written as JSON.
    static Data Answer(std::string_view value) {
        // The value is pasted in as it stands, so a JSON string must bring its own quotes. For
        // UserCharacterData, "null" becomes {"UserCharacters":null}.
        const std::string text = "{\"" + std::string(Data::RootKey) + "\":" + std::string(value) + "}";
        return Data(Parse(text));
    }
};

using Containers =
    ::testing::Types<UserCharacterData, UserLevelData, UserItemData, UserStaffData, UserWorkData,
                     UserPresentData, UserGameData, UserProssessionAvatarData, UserMessageData, UserTalkData,
                     UserOrderMissionData, UserMissionCounterData, UserCharacterAvatarData,
                     UserBillingEpisodeData, UserStillVoiceData, UserExCoinData, UserAdData, UserGachaData,
                     StageClearData, GachaData, GachaResultData, ExchangeData, ExchangeItemData, BannerData>;
// Every typed test below is instantiated once per container. A type added to the list also needs
// its own Sample, because the primary template is only declared and the tests would not compile
// without a specialisation.
TYPED_TEST_SUITE(CollectionReadingTest, Containers);

TYPED_TEST(CollectionReadingTest, MissingNullOrEmptyKeyIsAnEmptyListNotAPhantomRow) {
    using S = Sample<TypeParam>;
    // The three answers are a root without the key, a null value and an empty array. Members are
    // reached through this-> because the fixture is a template base, where unqualified names are
    // not looked up.
    for (const TypeParam& data :
         {TypeParam(this->Parse(R"({"Other":[]})")), this->Answer("null"), this->Answer("[]")}) {
        // This has to be an ASSERT, as the next line dereferences the optional.
        ASSERT_TRUE(S::Rows(data).has_value());
        EXPECT_TRUE(S::Rows(data)->empty());
        EXPECT_TRUE(data.IsReadCompleted());
    }
    // None of the three forms counts as an error, so nothing may be logged for any of them.
    EXPECT_TRUE(this->Logs().empty());
}

// The container says whether its key was sent at all: an absent key reads as an empty list yet must
// not replace what the holders keep; null is sent, and empties.
TYPED_TEST(CollectionReadingTest, SaysWhetherTheAnswerCarriedItsKey) {
    using S = Sample<TypeParam>;
    EXPECT_FALSE(TypeParam(this->Parse(R"({"Other":[]})")).IsKeyPresent());
    EXPECT_TRUE(this->Answer("null").IsKeyPresent());
    EXPECT_TRUE(this->Answer("[" + std::string(S::Good) + "]").IsKeyPresent());
    // The root is an array here, which has no keys at all, so this counts as not sent even though
    // the answer does hold something.
    EXPECT_FALSE(TypeParam(this->Parse("[1]")).IsKeyPresent());
    EXPECT_FALSE(TypeParam().IsKeyPresent());
}

// The bad row stands between two good ones, so the test shows both that reading goes on after a
// failure and that the failed row keeps its place instead of being dropped, which would shift the
// rows behind it.
TYPED_TEST(CollectionReadingTest, KeepsArrayOrderAndABadRowOnlyLosesItsOwnFields) {
    using S = Sample<TypeParam>;
    const TypeParam data = this->Answer("[" + std::string(S::Good) + "," + std::string(S::Bad) + "," +
                                        std::string(S::Good) + "]");

    ASSERT_TRUE(S::Rows(data).has_value());
    const auto& rows = *S::Rows(data);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].IsReadCompleted());
    EXPECT_FALSE(rows[1].IsReadCompleted());
    EXPECT_TRUE(rows[2].IsReadCompleted());
    // A bad row still leaves the collection itself complete.
    EXPECT_TRUE(data.IsReadCompleted());
    // A single line for three rows: the good ones log nothing, and the bad one stops at its first
    // failure instead of reporting each field it lacks.
    EXPECT_EQ(this->Logs().size(), 1u);
}

TYPED_TEST(CollectionReadingTest, AValueThatIsNoArrayFailsTheCollection) {
    using S = Sample<TypeParam>;
    // A number, a string and an object are tried. The object wraps a readable row, so a reader
    // that took an object's members for rows would be caught.
    for (const std::string& value :
         {std::string("5"), std::string("\"rows\""), "{\"a\":" + std::string(S::Good) + "}"}) {
        // Log lines are not cleared between passes, so each pass compares with the count taken
        // just before its own container is built.
        const std::size_t before = this->Logs().size();
        const TypeParam data = this->Answer(value);
        EXPECT_FALSE(S::Rows(data).has_value()) << value;
        EXPECT_FALSE(data.IsReadCompleted()) << value;
        // An ASSERT again, since calling back() on an empty vector is undefined.
        ASSERT_EQ(this->Logs().size(), before + 1) << value;
        // rfind with position 0 can match only at the very start, which makes this a prefix test;
        // whatever follows the prefix is left open.
        EXPECT_EQ(this->Logs().back().rfind("Object is not IList : ", 0), 0u) << this->Logs().back();
    }
}

TYPED_TEST(CollectionReadingTest, AnAnswerThatIsNoObjectOrNothingHasNoList) {
    using S = Sample<TypeParam>;
    // Unlike an object that lacks the key, which gives an empty list, a root that is an array or a
    // default node gives no list and leaves the collection incomplete.
    for (const Dravo::Json::JsonNode& root : {this->Parse("[1,2]"), Dravo::Json::JsonNode()}) {
        const TypeParam data(root);
        EXPECT_FALSE(S::Rows(data).has_value());
        EXPECT_FALSE(data.IsReadCompleted());
    }
    // One line for each of the two roots above.
    EXPECT_EQ(this->Logs().size(), 2u);
    // A default-built container has been given no answer, so it has no list rather than an empty
    // one. The temporary lives until the whole expression is evaluated, so the reference from Rows
    // stays valid long enough.
    EXPECT_FALSE(S::Rows(TypeParam()).has_value());
    EXPECT_FALSE(TypeParam().IsReadCompleted());
}

}  // namespace
}  // namespace Selvora::VxModule::Database
