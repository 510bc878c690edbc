/*
 * Checks answers for draws, exchanges, talks, questions and club visits, with a focus on parts
 * that are missing or of the wrong type. Each test wraps its members in a successful envelope,
 * builds the response and reads the parts back. Missing collections come out as empty lists, not
 * null. Other parts follow rules of their own: some are optional, some are replaced by a default,
 * and some make the constructor throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/response/ClubOrderResponse.h"
#include "game/server/response/ClubPresentResponse.h"
#include "game/server/response/ExchangeGetItemResponse.h"
#include "game/server/response/ExchangeItemResponse.h"
#include "game/server/response/ExchangeResponse.h"
#include "game/server/response/GachaResponse.h"
#include "game/server/response/GetQuestionResponse.h"
#include "game/server/response/GetTalkResponse.h"
#include "game/server/response/UserGachaResponse.h"
#include "platform/lang/Exceptions.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Network::Response {
namespace {

// Puts the given members behind a successful envelope. An empty argument gives the envelope alone,
// so the comma is added only when something follows it.
std::string Body(const std::string& members) {
    return std::string(R"({"Result":{"Status":"Success","Message":"","Code":"200"})") +
           (members.empty() ? "" : "," + members) + "}";
}

class TableAndClubResponsesTest : public Testing::RecordTest {};

TEST_F(TableAndClubResponsesTest, TableAnswersMissingTablesAreEmpty) {
    // The response is a temporary that lives to the end of the statement, so its list may be read
    // here but not kept for later.
    EXPECT_TRUE(GachaResponse(Body("")).GachaData()->Gachas()->empty());
    // A table given as null reads the same as one that is missing.
    EXPECT_TRUE(ExchangeResponse(Body(R"("Exchanges":null)")).ExchangeData()->Exchanges()->empty());
    const ExchangeItemResponse lines(
        Body(R"("ExchangeItems":[{"ID":17,"ExchangeID":3,"TargetType":1,"TargetID":4,
        "Value":1,"ExCoin":10,"AcquisitionLimit":2}])"));
    EXPECT_EQ(lines.ExchangeItemData()->ExchangeItems()->at(0).ExCoin(), 10);
}

TEST_F(TableAndClubResponsesTest, DrawAndExchangeCarryTheHoldingsTheyChanged) {
    const UserGachaResponse draw(
        Body(R"("UserItems":[{"ItemID":1,"Value":4}],"UserExCoins":[{"ID":1,"GachaTypeID":2,
        "Value":30}],"GachaResults":[{"TargetType":"Item","TargetID":1,"Value":1,"ExFlg":false,"ExCoin":0}])"));
    EXPECT_EQ(draw.UserItemData()->UserItems()->at(0).Value(), 4);
    EXPECT_EQ(draw.UserExCoinData()->UserExCoins()->at(0).Value(), 30);
    // The body names only items, coins and results. The three collections it leaves out must still
    // be there, as empty lists.
    EXPECT_TRUE(draw.UserProssessionAvatarData()->UserProssessionAvatars()->empty());
    EXPECT_TRUE(draw.UserBillingEpisodeData()->UserBillingEpisodes()->empty());
    EXPECT_TRUE(draw.UserStillVoiceData()->UserStillVoices()->empty());
    EXPECT_EQ(draw.GachaResultData()->GachaResults()->size(), 1u);
    // A draw without results has no prize at all.
    EXPECT_TRUE(UserGachaResponse(Body("")).GachaResultData()->GachaResults()->empty());

    const ExchangeGetItemResponse exchange(
        Body(R"("UserStillVoices":[{"ID":1,"StillVoiceSettingID":8,"Value":1}])"));
    EXPECT_EQ(exchange.UserStillVoiceData()->UserStillVoices()->at(0).StillVoiceSettingID(), 8);
    EXPECT_TRUE(exchange.ExchangeItemData()->ExchangeItems()->empty());
    // A collection that is absent counts as completely read, so completeness alone does not tell
    // whether the answer carried it.
    EXPECT_TRUE(exchange.UserItemData()->IsReadCompleted());
    EXPECT_TRUE(exchange.UserExCoinData()->IsReadCompleted());
}

TEST_F(TableAndClubResponsesTest, TalksInArrayOrder) {
    // Missing, null and empty talks all give the same empty list, and callers cannot tell them
    // apart.
    EXPECT_TRUE(GetTalkResponse(Body("")).Talks().empty());
    EXPECT_TRUE(GetTalkResponse(Body(R"("Talks":null)")).Talks().empty());
    EXPECT_TRUE(GetTalkResponse(Body(R"("Talks":[])")).Talks().empty());
    const GetTalkResponse three(Body(R"("Talks":[{"ID":5,"CharacterPoint":1},{"ID":6,"CharacterPoint":1},
        {"ID":7,"CharacterPoint":1}])"));
    ASSERT_EQ(three.Talks().size(), 3u);
    EXPECT_EQ(three.Talks()[0].ID(), 5);
    EXPECT_EQ(three.Talks()[2].ID(), 7);
}

// "Talks" is read by the collection rules: anything but an array or null fails the talks alone,
// logged, and the answer stands (an object with members once escaped as an invalid cast).
TEST_F(TableAndClubResponsesTest, TalksThatAreNoArrayFailOnlyTheTalks) {
    for (const char* talks :
         {R"("Talks":{"a":{"ID":5,"CharacterPoint":1}})", R"("Talks":5)", R"("Talks":"x")"}) {
        // Log lines pile up over the passes, so each pass compares with the count taken just
        // before it.
        const std::size_t before = Logs().size();
        const GetTalkResponse response(Body(talks));
        EXPECT_TRUE(response.Talks().empty()) << talks;
        EXPECT_TRUE(response.IsSuccess()) << talks;
        ASSERT_EQ(Logs().size(), before + 1) << talks;
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix and leaves the rest of the line open.
        EXPECT_EQ(Logs().back().rfind("Object is not IList : ", 0), 0u) << Logs().back();
    }
}

TEST_F(TableAndClubResponsesTest, QuestionIsAlwaysThere) {
    // Despite its plural key, Questions holds a single object here, not an array.
    const GetQuestionResponse asked(
        Body(R"("Questions":{"ID":40,"Question":"q","FirstPoint":1,"SecondPoint":2})"));
    EXPECT_EQ(asked.Questions().ID(), 40);
    EXPECT_EQ(asked.Questions().SecondPoint(), 2);
    EXPECT_TRUE(Logs().empty());

    // Without the key there is still a question to read, with ID 0 and marked as incomplete. The
    // gap is logged once, and the log was empty up to this point.
    const GetQuestionResponse none(Body(""));
    EXPECT_FALSE(none.Questions().IsReadCompleted());
    EXPECT_EQ(none.Questions().ID(), 0);
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(TableAndClubResponsesTest, OrderReactionAndScenarioStartAreOptional) {
    // For an order, a missing ScenarioStart reads as false and a missing reaction as a null
    // pointer, so callers must check the pointer before use.
    const ClubOrderResponse bare(Body(""));
    EXPECT_FALSE(bare.ScenarioStart());
    EXPECT_EQ(bare.CharacterActionData(), nullptr);
    EXPECT_TRUE(bare.UserCharacterData()->UserCharacters()->empty());

    const ClubOrderResponse reacted(Body(
        R"("ScenarioStart":true,"CharacterAction":{"UpPoint":3,"CharacterMessage":"m"},"UserItems":[])"));
    EXPECT_TRUE(reacted.ScenarioStart());
    ASSERT_NE(reacted.CharacterActionData(), nullptr);
    EXPECT_EQ(reacted.CharacterActionData()->CharacterAction()->UpPoint(), 3);

    // Absence is allowed, but a value of the wrong type is not: text in place of a boolean makes
    // the whole response fail.
    EXPECT_THROW(ClubOrderResponse{Body(R"("ScenarioStart":"yes")")}, lang::InvalidCastException);
}

TEST_F(TableAndClubResponsesTest, PresentAlwaysHasAReactionAndNeedsScenarioStart) {
    // No CharacterAction is sent, yet the reaction exists with 0 points and no message. Unlike an
    // order's, it needs no null check, and nothing is logged about it.
    const ClubPresentResponse given(Body(R"("ScenarioStart":false,"UserCharacterAvatars":[{"CharacterID":1,
        "AvatarID":12,"Value":1}])"));
    EXPECT_FALSE(given.ScenarioStart());
    ASSERT_NE(given.CharacterActionData(), nullptr);
    EXPECT_EQ(given.CharacterActionData()->CharacterAction()->UpPoint(), 0);
    EXPECT_FALSE(given.CharacterActionData()->CharacterAction()->CharacterMessage().has_value());
    EXPECT_EQ(given.UserCharacterAvatarData()->UserCharacterAvatars()->at(0).AvatarID(), 12);
    EXPECT_TRUE(given.UserProssessionAvatarData()->IsReadCompleted());
    EXPECT_TRUE(Logs().empty());

    // A present has no default for ScenarioStart: leaving it out and sending null fail in the same
    // way, whereas an order reads a missing one as false.
    EXPECT_THROW(ClubPresentResponse{Body("")}, lang::NullReferenceException);
    EXPECT_THROW(ClubPresentResponse{Body(R"("ScenarioStart":null)")}, lang::NullReferenceException);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
