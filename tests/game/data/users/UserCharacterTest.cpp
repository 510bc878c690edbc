/*
 * Checks how a character row reads its fields, how its comma lists answer membership questions,
 * and how the collection looks a character up. Rows are built from JSON text through the record
 * fixture. Fields are read in sequence, so a failed read leaves that field and the later ones at
 * their defaults, while an optional field may be missing without harm. The talk row is tested
 * beside it because its list follows the same membership rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/users/UserCharacter.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserTalk.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database::Users {
namespace {

class UserCharacterTest : public Testing::RecordTest {
protected:
    // Both lists are pasted between quotes without escaping, so they must not contain a quote or a
    // backslash. An empty argument sends an empty string, not an absent key.
    static UserCharacter WithLists(const char* premium, const char* played) {
        return ReadRow<UserCharacter>(
            std::string(R"({"CharacterID":1,"ScenarioLevelID":2,"FavorabilityRating":3,
            "DegreeOfContribution":4,"PremiumList":")") +
            premium + R"(","PlayScenarioList":")" + played + R"("})");
    }
};

TEST_F(UserCharacterTest, ReadsEveryField) {
    const auto row = ReadRow<UserCharacter>(R"({"CharacterID":1,"ScenarioLevelID":2,"FavorabilityRating":30,
        "DegreeOfContribution":40,"PremiumList":"5,6","PlayScenarioList":"1,2","WearAvatarID":9})");
    EXPECT_TRUE(row.IsReadCompleted());
    EXPECT_EQ(row.CharacterID(), 1);
    EXPECT_EQ(row.ScenarioLevelID(), 2);
    EXPECT_EQ(row.FavorabilityRating(), 30);
    EXPECT_EQ(row.DegreeOfContribution(), 40);
    EXPECT_EQ(row.PremiumList(), "5,6");
    EXPECT_EQ(row.PlayScenarioList(), "1,2");
    EXPECT_EQ(row.WearAvatarID(), 9);
}

// FavorabilityRating arrives as the text "30" where a number is needed, and that stops the row.
// DegreeOfContribution is a valid 40 in the JSON but stays 0, because it comes after the failure.
TEST_F(UserCharacterTest, AFailureInTheMiddleKeepsTheFieldsBefore) {
    const auto row = ReadRow<UserCharacter>(
        R"({"CharacterID":1,"ScenarioLevelID":2,"FavorabilityRating":"30","DegreeOfContribution":40,"PremiumList":"5"})");
    EXPECT_FALSE(row.IsReadCompleted());
    EXPECT_EQ(row.ScenarioLevelID(), 2);
    EXPECT_EQ(row.FavorabilityRating(), 0);
    EXPECT_EQ(row.DegreeOfContribution(), 0);
    EXPECT_FALSE(row.PremiumList().has_value());
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(UserCharacterTest, WornCostumeIsZeroWhenTheServerSendsNone) {
    struct Case {
        const char* wear;
        int expected;
        bool complete;
    };
    // A missing key, null and empty text all mean no costume and leave the row complete. Text
    // holding digits is not converted: "12" gives 0 and an incomplete row.
    const Case cases[] = {{"", 0, true},
                          {R"(,"WearAvatarID":null)", 0, true},
                          {R"(,"WearAvatarID":"")", 0, true},
                          {R"(,"WearAvatarID":12)", 12, true},
                          {R"(,"WearAvatarID":"12")", 0, false}};
    for (const Case& c : cases) {
        // Each case brings its own leading comma, so the empty case still closes into valid JSON.
        const auto row = ReadRow<UserCharacter>(std::string(R"({"CharacterID":1,"ScenarioLevelID":2,
            "FavorabilityRating":3,"DegreeOfContribution":4)") +
                                                c.wear + "}");
        EXPECT_EQ(row.WearAvatarID(), c.expected) << c.wear;
        EXPECT_EQ(row.IsReadCompleted(), c.complete) << c.wear;
    }
}

TEST_F(UserCharacterTest, CommaListMembership) {
    struct Case {
        const char* list;
        int id;
        bool expected;
    };
    // In the last case the comma is a separator, not a thousands mark: "1,000" splits into "1" and
    // "000", so 1000 is not found.
    const Case cases[] =
        {
            {"1,2,3", 3, true}, {"1,2,3", 4, false},    {" 7 ", 7, true}, {"1, 7 ", 7, true},
            {"3,,7", 7, true},  {",7,", 7, true},       {"", 0, false},   {",,", 0, false},
            {"a,2", 0, false},  // a piece that is no number is skipped, never read as id 0
            {"a,2", 2, true},   {"1,000", 1000, false},
        };
    for (const Case& c : cases) {
        // Only one of the two lists is filled at a time, so a check that looked in the other list
        // would fail the cases that expect a match.
        EXPECT_EQ(WithLists(c.list, "").CheckPremiumScenario(c.id), c.expected)
            << '"' << c.list << "\" " << c.id;
        EXPECT_EQ(WithLists("", c.list).CheckPlayScenario(c.id), c.expected)
            << '"' << c.list << "\" " << c.id;
        const auto talk = ReadRow<UserTalk>(std::string(R"({"CharacterID":1,"TalkIds":")") + c.list + "\"}");
        EXPECT_EQ(talk.CheckReleaseTalk(c.id), c.expected) << '"' << c.list << "\" " << c.id;
    }
    // An absent list holds nothing.
    EXPECT_FALSE(ReadRow<UserTalk>(R"({"CharacterID":1})").CheckReleaseTalk(0));
}

// Two rows share CharacterID 3, with levels 4 and 9; the lookup must return the earlier one, so
// the array order decides.
TEST_F(UserCharacterTest, CollectionFindsTheFirstRowOfACharacter) {
    const UserCharacterData data(Parse(R"({"UserCharacters":[
        {"CharacterID":1,"ScenarioLevelID":2,"FavorabilityRating":0,"DegreeOfContribution":0},
        {"CharacterID":3,"ScenarioLevelID":4,"FavorabilityRating":0,"DegreeOfContribution":0},
        {"CharacterID":3,"ScenarioLevelID":9,"FavorabilityRating":0,"DegreeOfContribution":0}]})"));
    ASSERT_NE(data.GetCharacterData(3), nullptr);
    EXPECT_EQ(data.GetCharacterData(3)->ScenarioLevelID(), 4);
    EXPECT_EQ(data.GetCharacterData(5), nullptr);
    // A collection that never read an answer has no list to search, and the lookup still reports
    // not found with a null pointer.
    EXPECT_EQ(UserCharacterData().GetCharacterData(1), nullptr);
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
