/*
 * Checks the club rules that work on a world and an account: drawing talks and questions, raising
 * a character's two ratings, taking a due story episode and spending a ticket. ClubWorld builds a
 * player one step below the last scenario level. Raise moves the ratings towards that step's
 * thresholds, and TakeDueEpisode then hands out the episode and advances the character, so the
 * order of these calls matters.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <set>

#include "tools/standin/routes/ClubWorld.h"

namespace qx::standin {
namespace {

// Character 1 on step 1; step 2 needs 30 affection and 10 contribution.
World ClubWorld() {
    World world;
    world.master = boost::json::parse(
                       R"({"ScenarioLevels":[{"ID":1,"FavorabilityRating":0,"DegreeOfContribution":0},)"
                       R"({"ID":2,"Chapter":1,"Episode":2,"FavorabilityRating":30,"DegreeOfContribution":10}]})")
                       .as_object();
    Account account;
    account.data = boost::json::parse(
                       R"({"User":{"ID":5,"CharacterID":1,"CharaTicket":1,"OnetimeToken":"t"},)"
                       R"("UserCharacters":[{"CharacterID":1,"ScenarioLevelID":1,"FavorabilityRating":0,"DegreeOfContribution":0}]})")
                       .as_object();
    // The key matches the ID in the profile; tests fetch the account by it.
    world.accounts.emplace(5, std::move(account));
    return world;
}

TEST(ClubWorldTest, TalkDrawsAreThreeDistinctTalksInTheSameSequenceOnEveryRun) {
    // Two worlds built alike are drawn from in turn, so equal results show that each has its own
    // sequence and neither disturbs the other.
    World first = ClubWorld();
    World second = ClubWorld();
    for (int draw = 0; draw < 4; ++draw) {
        const boost::json::array talks = club::DrawTalks(first);
        ASSERT_EQ(talks.size(), 3u);
        std::set<std::int64_t> ids;
        for (const auto& talk : talks) {
            const std::int64_t id = talk.at("ID").to_number<std::int64_t>();
            ids.insert(id);
            // Points looked up later by id must agree with those in the drawn row.
            EXPECT_EQ(club::TalkPoints(id), talk.at("CharacterPoint").to_number<std::int64_t>());
        }
        // The set drops duplicates, so a size of 3 proves the talks distinct.
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(talks, club::DrawTalks(second)) << "seeded";
    }
    const boost::json::object question = club::DrawQuestion(first);
    const std::int64_t id = question.at("ID").to_number<std::int64_t>();
    EXPECT_EQ(club::AnswerPoints(id, 2), question.at("SecondPoint").to_number<std::int64_t>());
    // An answer number or talk id that does not exist gives no value, which a caller can tell
    // apart from zero points.
    EXPECT_EQ(club::AnswerPoints(id, 3), std::nullopt);
    EXPECT_EQ(club::TalkPoints(999), std::nullopt);
}

TEST(ClubWorldTest, ScenarioStartTurnsTrueOnceBothThresholdsOfTheNextStepAreReached) {
    World world = ClubWorld();
    Account& account = world.accounts.at(5);
    EXPECT_FALSE(club::Raise(world, account, 30, 0)) << "affection alone";
    EXPECT_FALSE(club::Raise(world, account, 0, 9));
    // Amounts add up over calls: (30, 0), then (30, 9), then (30, 10), which meets the thresholds
    // of 30 and 10.
    EXPECT_TRUE(club::Raise(world, account, 0, 1)) << "both reached";
    const auto& row = account.data.at("UserCharacters").as_array()[0].as_object();
    EXPECT_EQ(row.at("FavorabilityRating").to_number<std::int64_t>(), 30);
    EXPECT_EQ(row.at("DegreeOfContribution").to_number<std::int64_t>(), 10);
}

TEST(ClubWorldTest, AnEpisodeIsDueOnceAtTheNextStepAndEntrySpendsOneTicket) {
    World world = ClubWorld();
    Account& account = world.accounts.at(5);
    EXPECT_FALSE(club::TakeDueEpisode(world, account, 0)) << "thresholds not reached";
    club::Raise(world, account, 30, 10);
    // The third argument picks a character; 0 finds the due episode without naming one.
    EXPECT_FALSE(club::TakeDueEpisode(world, account, 2)) << "a character the player lacks";
    // Taking the episode changes the account: the character moves from step 1 to step 2 and "1,2"
    // is recorded as chapter and episode.
    const auto due = club::TakeDueEpisode(world, account, 0);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->chapter, 1);
    EXPECT_EQ(due->episode, 2);
    EXPECT_EQ(account.data.at("UserCharacters").as_array()[0].at("PlayScenarioList").as_string(), "1,2")
        << "the episode counts as played, so its chapter can be replayed";
    EXPECT_FALSE(club::TakeDueEpisode(world, account, 1)) << "the step has advanced: no step 3";

    EXPECT_TRUE(club::SpendCharaTicket(account));
    // With the single ticket gone the call refuses and leaves the count at 0, not below.
    EXPECT_FALSE(club::SpendCharaTicket(account)) << "none left";
    EXPECT_EQ(account.Profile().at("CharaTicket").to_number<std::int64_t>(), 0);
}

}  // namespace
}  // namespace qx::standin
