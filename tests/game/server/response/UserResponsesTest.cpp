/*
 * Feeds literal JSON answers to the response types for the profile, costume purchase, all-data,
 * login present and day check, and compares what each one keeps. Most bodies come from Body, which
 * puts the success envelope in front of a test's own members; the bad-body test passes raw text,
 * and the present test parses a bare row. Bad input ends in one of two ways: the constructor
 * throws, or the object is built and its IsReadCompleted is false. The tests pin down which way
 * applies to which input, and in what order failures are logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/server/response/AvatarBuyResponse.h"
#include "game/server/response/CheckDateChangeResponse.h"
#include "game/server/response/PresentResponse.h"
#include "game/server/response/UserAllResponse.h"
#include "game/server/response/UserResponse.h"
#include "platform/lang/Exceptions.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Network::Response {
namespace {

// Members without outer braces, so that Body can add more after a comma.
constexpr const char* Envelope = R"("Result":{"Status":"Success","Message":"","Code":"200"})";
// A whole object with its braces, so it can stand as the value of "User" or as an element of an
// array. Tests read back the ID 42 and the TutorialFlg 99.
constexpr const char* Profile =
    R"({"ID":42,"Uid":"u","Name":"Mika","CharacterID":3,"UrageCharacterID":5,"DiaToll":1,"DiaFree":2,
        "Money":3,"CharaTicket":1,"TicketConsumptionTime":"","PuzzleNum":0,"PuzzleConsumptionTime":"",
        "OnetimeToken":"t","TutorialFlg":99})";

// An answer body: the envelope, then `members` (JSON members without braces, may be empty).
std::string Body(const std::string& members) {
    // The comma depends on there being members: Body("") gives {"Result":{...}}, while a fixed
    // comma would leave invalid JSON there.
    return "{" + std::string(Envelope) + (members.empty() ? "" : "," + members) + "}";
}

class UserResponsesTest : public Testing::RecordTest {};

TEST_F(UserResponsesTest, ProfileOnlyWhenTheAnswerCarriesOne) {
    // The std::string wrapper is needed because two C string literals or pointers cannot be joined
    // with +.
    const UserResponse withProfile(Body(std::string(R"("User":)") + Profile));
    EXPECT_TRUE(withProfile.IsSuccess());
    ASSERT_TRUE(withProfile.UserData().has_value());
    EXPECT_EQ(withProfile.UserData()->ID(), 42);
    EXPECT_EQ(withProfile.UserData()->TutorialFlg(), 99);

    // An absent "User" and an explicit null both leave the optional empty; AvatarBuyResponse
    // throws for the same two bodies.
    EXPECT_FALSE(UserResponse(Body("")).UserData().has_value());
    EXPECT_FALSE(UserResponse(Body(R"("User":null)")).UserData().has_value());

    // A wrongly typed field leaves a partly read profile that says so.
    const UserResponse partial(Body(R"("User":{"ID":42,"Uid":"u","Name":3})"));
    ASSERT_TRUE(partial.UserData().has_value());
    EXPECT_FALSE(partial.UserData()->IsReadCompleted());
    // One entry for the number in Name; the fields missing after it add none of their own.
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(UserResponsesTest, ABodyThatIsNoJsonObjectIsNotBuilt) {
    // No JSON parses to nothing, whose members are a null reference; another kind is no object.
    for (const char* body : {"<html>busy</html>", ""}) {
        // Keep the braces: as a statement, UserResponse(body); would declare a variable named body
        // instead of building a response from the text.
        EXPECT_THROW(UserResponse{body}, lang::NullReferenceException) << body;
        EXPECT_THROW(UserAllResponse{body}, lang::NullReferenceException) << body;
        EXPECT_THROW(CheckDateChangeResponse{body}, lang::NullReferenceException) << body;
    }
    // Both texts are valid JSON, so parsing succeeds and the failure is the cast to an object,
    // hence the other exception type.
    for (const char* body : {"[1]", "\"text\""}) {
        EXPECT_THROW(UserResponse{body}, lang::InvalidCastException) << body;
        EXPECT_THROW(UserAllResponse{body}, lang::InvalidCastException) << body;
        EXPECT_THROW(CheckDateChangeResponse{body}, lang::InvalidCastException) << body;
    }
}

TEST_F(UserResponsesTest, CostumePurchaseTakesTheFirstProfileOfItsArray) {
    // "User" is an array in this answer, and UserData() gives the profile directly rather than an
    // optional.
    const AvatarBuyResponse bought(
        Body(std::string(R"("User":[)") + Profile +
             R"(],"UserProssessionAvatars":[{"UserID":42,"AvatarID":12,"Value":1}])"));
    EXPECT_EQ(bought.UserData().ID(), 42);
    ASSERT_TRUE(bought.UserProssessionAvatarData()->IsReadCompleted());
    EXPECT_EQ(bought.UserProssessionAvatarData()->UserProssessionAvatars()->at(0).AvatarID(), 12);

    for (const char* user : {"", R"("User":null)"}) {
        EXPECT_THROW(AvatarBuyResponse{Body(user)}, lang::NullReferenceException) << user;
    }
    // An empty array passes the cast and fails when its first element is taken; a plain object
    // already fails the cast.
    EXPECT_THROW(AvatarBuyResponse{Body(R"("User":[])")}, lang::ArgumentOutOfRangeException);
    EXPECT_THROW(AvatarBuyResponse{Body(R"("User":{"ID":1})")}, lang::InvalidCastException);
}

TEST_F(UserResponsesTest, AllDataAnswerMissingOrNullCollectionsAreEmpty) {
    // One body covers four cases: a null collection (UserItems), one with an incomplete row
    // (UserStaffs), one with a full row (UserLevels), and the others left out.
    const UserAllResponse all(
        Body(std::string(R"("User":)") + Profile +
             R"(,"UserItems":null,"UserStaffs":[{"StaffID":1}],"UserLevels":[{"TotalMoney":1,
        "PositionLevel":1,"MemberLevel":1,"CharmLevel":1,"CharmExp":0,"WorkLevel":4,"WorkExp":50}])"));
    ASSERT_TRUE(all.UserData().has_value());
    EXPECT_TRUE(all.UserItemData()->UserItems()->empty());
    // This collection is absent while UserItems is null; both give an empty list, not an unset
    // one.
    EXPECT_TRUE(all.UserCharacterAvatarData()->UserCharacterAvatars()->empty());
    EXPECT_EQ(all.UserLevelData()->UserLevels()->at(0).WorkLevel(), 4);
    // A bad row is kept and says so; its collection is still complete.
    EXPECT_TRUE(all.UserStaffData()->IsReadCompleted());
    EXPECT_FALSE(all.UserStaffData()->UserStaffs()->at(0).IsReadCompleted());
    // None of these collections is in the body, so a missing collection has to count as completely
    // read.
    for (bool complete :
         {all.UserCharacterData()->IsReadCompleted(), all.UserWorkData()->IsReadCompleted(),
          all.UserPresentData()->IsReadCompleted(), all.UserGameData()->IsReadCompleted(),
          all.UserProssessionAvatarData()->IsReadCompleted(), all.UserMessageData()->IsReadCompleted(),
          all.UserTalkData()->IsReadCompleted(), all.UserOrderMissionData()->IsReadCompleted(),
          all.UserMissionCounterData()->IsReadCompleted(), all.UserBillingEpisodeData()->IsReadCompleted(),
          all.UserStillVoiceData()->IsReadCompleted(), all.UserExCoinData()->IsReadCompleted(),
          all.UserAdData()->IsReadCompleted()}) {
        EXPECT_TRUE(complete);
    }
}

TEST_F(UserResponsesTest, AllDataAnswerKeepsAFailedCollectionApart) {
    const UserAllResponse all(Body(R"("UserItems":5,"UserTalks":[{"CharacterID":1,"TalkIds":"1"}])"));
    EXPECT_FALSE(all.UserItemData()->IsReadCompleted());
    // A failed read leaves the list unset, which callers can tell from the empty list of a null or
    // missing collection. The talks that follow in the same body are still read.
    EXPECT_FALSE(all.UserItemData()->UserItems().has_value());
    EXPECT_EQ(all.UserTalkData()->UserTalks()->size(), 1u);
}

TEST_F(UserResponsesTest, AllDataCollectionsOutliveTheirAnswerAndReadAfterItsProfile) {
    // Declared outside the block so that they still hold the collections once the answer is
    // destroyed.
    Database::Held<Database::Users::UserTalkData> talks;
    Database::Held<Database::Users::UserItemData> items;
    {
        // The profile's bad ID logs before the collections' failures, as the answer is read.
        const UserAllResponse all(
            Body(R"("User":{"ID":"x"},"UserItems":5,"UserTalks":[{"CharacterID":1,"TalkIds":"1,2"}])"));
        talks = all.UserTalkData();
        items = all.UserItemData();
    }
    ASSERT_EQ(talks->UserTalks()->size(), 1u);
    EXPECT_EQ(talks->UserTalks()->at(0).TalkIds(), "1,2");
    EXPECT_FALSE(items->IsReadCompleted());
    const std::vector<std::string> logs = Logs();
    // The order shows the reading order: first the profile's text ID, then UserItems, whose 5 is
    // named as Int64 in the message. Reading collections before the profile would swap the two.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0], "Specified cast is not valid.");
    EXPECT_EQ(logs[1], "Object is not IList : Int64");
}

TEST_F(UserResponsesTest, LoginPresentReadsItsRewardRowAndArrival) {
    auto node = Parse(R"({"ID":31,"ItemID":null,"StaffID":4,"Value":2,"ReceiptDays":"2024-05-01 10:00:00"})");
    const PresentResponse present(node);
    EXPECT_TRUE(present.IsReadCompleted());
    EXPECT_EQ(present.ID(), 31);
    // A null ItemID reads as 0 and does not spoil the row, which is still complete.
    EXPECT_EQ(present.ItemID(), 0);
    EXPECT_EQ(present.StaffID(), 4);
    EXPECT_EQ(present.Value(), 2);
    EXPECT_EQ(present.ReceiptDays(), lang::DateTime(2024, 5, 1, 10));

    // Blank text means no arrival time and gives MinValue; text that is not a date, such as
    // "later", makes the row incomplete instead.
    auto blank = Parse(R"({"ID":31,"Value":2,"ReceiptDays":"  "})");
    EXPECT_EQ(PresentResponse(blank).ReceiptDays(), lang::DateTime::MinValue());
    auto broken = Parse(R"({"ID":31,"Value":2,"ReceiptDays":"later"})");
    EXPECT_FALSE(PresentResponse(broken).IsReadCompleted());
}

TEST_F(UserResponsesTest, DayCheckBuildsOnlyTheListsItCarries) {
    const CheckDateChangeResponse bare(Body(R"("LoginFlg":false)"));
    EXPECT_EQ(bare.BannerData(), nullptr);
    EXPECT_EQ(bare.GachaData(), nullptr);
    EXPECT_FALSE(bare.LoginFlg());

    const CheckDateChangeResponse nulls(Body(R"("Banners":null,"Gachas":null,"LoginFlg":true)"));
    EXPECT_EQ(nulls.BannerData(), nullptr);
    EXPECT_EQ(nulls.GachaData(), nullptr);
    EXPECT_TRUE(nulls.LoginFlg());

    const CheckDateChangeResponse full(
        Body(R"("Banners":[{"ID":1,"Title":"t","BannerTypeID":2,"GachaTypeID":3,
        "ImageID":"b"}],"Gachas":[],"LoginFlg":false)"));
    ASSERT_NE(full.BannerData(), nullptr);
    EXPECT_EQ(full.BannerData()->Banners()->at(0).GachaTypeID(), 3);
    // An empty array still builds its list, so a null pointer means the answer carried no list and
    // an empty list means it carried one without rows.
    ASSERT_NE(full.GachaData(), nullptr);
    EXPECT_TRUE(full.GachaData()->Gachas()->empty());

    // LoginFlg is required, unlike the two lists: leaving it out throws, and the text "true" is
    // not converted to a bool.
    EXPECT_THROW(CheckDateChangeResponse{Body("")}, lang::NullReferenceException);
    EXPECT_THROW(CheckDateChangeResponse{Body(R"("LoginFlg":"true")")}, lang::InvalidCastException);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
