/*
 * Holds the club's fixed talks and questions and the rules by which points move a character's
 * story forward. The draw functions pick rows with world.random, and TalkPoints and AnswerPoints
 * turn a reported id back into points from the same tables. Raise adds points to the character's
 * row and only reports whether the next step is reached; TakeDueEpisode checks the thresholds
 * again and advances the step. Lasting changes go to the account's profile and "UserCharacters"
 * rows and to the random state.
 */
#include "tools/standin/routes/ClubWorld.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "tools/standin/routes/Feature.h"

namespace qx::standin::club {

namespace {

struct TalkRow {
    std::int64_t id;
    std::int64_t points;
    const char* label;
    const char* expression;  // empty: the talk has none
};

// DrawTalks reads three shuffled places of this table, so it must keep at least three rows. The
// ids must stay unique, because TalkPoints returns the first match.
constexpr std::array<TalkRow, 6> Talks = {{{1, 10, "好きな食べ物", "SMILE1"},
                                           {2, 20, "休みの日", ""},
                                           {3, 30, "衣装の話", "SMILE2"},
                                           {4, 15, "最近の悩み", "THINK1"},
                                           {5, 5, "天気", ""},
                                           {6, 25, "部活の思い出", "SMILE3"}}};

struct QuestionRow {
    std::int64_t id;
    const char* question;
    std::int64_t firstPoints;
    const char* first;
    std::int64_t secondPoints;
    const char* second;
};

// An answer may be worth 0 points, as the second one of question 42 is; AnswerPoints returns that
// as a present value, distinct from nullopt for an unknown answer.
constexpr std::array<QuestionRow, 3> Questions = {{{40, "好きな季節は?", 10, "夏", 5, "冬"},
                                                   {41, "朝と夜、どっちが好き?", 5, "朝", 15, "夜"},
                                                   {42, "甘いものは好き?", 20, "大好き", 0, "苦手"}}};

boost::json::object TalkObject(const TalkRow& talk) {
    const std::string n = std::to_string(talk.id);
    boost::json::object row{{"ID", talk.id},
                            {"SelectLabel", talk.label},
                            {"SelectContents", std::string(talk.label) + "の話をしよう"},
                            {"CharacterMessage", std::string(talk.label) + "? いいね!"},
                            {"CharacterPoint", talk.points}};
    // A talk without an expression leaves out both keys instead of sending empty text. The pose
    // follows the id, so talk 4 gets "Pose_04"; the fixed "0" suits ids of one digit.
    if (*talk.expression != '\0') {
        row["CharacterExpression"] = talk.expression;
        row["CharacterPose"] = "Pose_0" + n;
    }
    return row;
}

}  // namespace

boost::json::array DrawTalks(World& world) {
    std::array<std::size_t, Talks.size()> order{};
    std::iota(order.begin(), order.end(), 0);
    // Shuffling the indexes and taking the first three rules out repeats: an order starting 4, 0,
    // 2 gives the talks with ids 5, 1 and 3. Each draw advances world.random, which DrawQuestion
    // shares, so a seeded run repeats only when the calls come in the same order.
    std::shuffle(order.begin(), order.end(), world.random);
    boost::json::array drawn;
    for (std::size_t i = 0; i < 3; ++i) drawn.push_back(TalkObject(Talks[order[i]]));
    return drawn;
}

boost::json::object DrawQuestion(World& world) {
    // The distribution includes both bounds, hence size() - 1 as the upper one.
    const QuestionRow& q = Questions[std::uniform_int_distribution<std::size_t>(0, Questions.size() - 1)(world.random)];
    return {{"ID", q.id},
            {"Question", q.question},
            {"QuestionExpression", "THINK1"},
            {"FirstPoint", q.firstPoints},
            {"SelectAnswerFirst", q.first},
            {"AnswerFirstPlayer", std::string(q.first) + "かな"},
            {"AnswerFirstCharacter", "そうなんだ!"},
            {"AnswerFirstExpression", "SMILE1"},
            {"SecondPoint", q.secondPoints},
            {"SelectAnswerSecond", q.second},
            {"AnswerSecondPlayer", std::string(q.second) + "かな"},
            {"AnswerSecondCharacter", "へえ、意外"},
            {"AnswerSecondPose", "Pose_02"}};
}

std::optional<std::int64_t> TalkPoints(std::int64_t talkId) {
    for (const TalkRow& talk : Talks)
        if (talk.id == talkId) return talk.points;
    return std::nullopt;
}

std::optional<std::int64_t> AnswerPoints(std::int64_t questionId, std::int64_t answer) {
    for (const QuestionRow& q : Questions) {
        if (q.id != questionId) continue;
        if (answer == 1) return q.firstPoints;
        if (answer == 2) return q.secondPoints;
    }
    return std::nullopt;
}

// False can mean that the character has no row, that there is no further step, or that a threshold
// is not reached; only in the first case is nothing added. The step itself is not changed here, so
// later raises go on returning true until TakeDueEpisode advances it.
bool Raise(World& world, Account& account, std::int64_t affection, std::int64_t contribution) {
    const std::int64_t characterId = feature::IntOf(account.Profile(), "CharacterID");
    boost::json::object* row = feature::RowWith(feature::Rows(account, "UserCharacters"), "CharacterID", characterId);
    if (row == nullptr) return false;
    const std::int64_t love = feature::IntOf(*row, "FavorabilityRating") + affection;
    const std::int64_t point = feature::IntOf(*row, "DegreeOfContribution") + contribution;
    (*row)["FavorabilityRating"] = love;
    (*row)["DegreeOfContribution"] = point;
    // Both thresholds must hold. If the next step asks for 100 affection and 50 contribution, a
    // raise from 90 to 110 affection still gives false while contribution is 49.
    const boost::json::object* next =
        feature::MasterRow(world, "ScenarioLevels", feature::IntOf(*row, "ScenarioLevelID") + 1);
    return next != nullptr && love >= feature::IntOf(*next, "FavorabilityRating") &&
           point >= feature::IntOf(*next, "DegreeOfContribution");
}

std::optional<Episode> TakeDueEpisode(World& world, Account& account, std::int64_t characterId) {
    if (characterId <= 0) characterId = feature::IntOf(account.Profile(), "CharacterID");
    boost::json::object* row = feature::RowWith(feature::Rows(account, "UserCharacters"), "CharacterID", characterId);
    if (row == nullptr) return std::nullopt;
    // One call moves the character by a single step. Points that already cover two steps take two
    // calls, each returning its own episode.
    const std::int64_t nextId = feature::IntOf(*row, "ScenarioLevelID") + 1;
    const boost::json::object* next = feature::MasterRow(world, "ScenarioLevels", nextId);
    if (next == nullptr || feature::IntOf(*row, "FavorabilityRating") < feature::IntOf(*next, "FavorabilityRating") ||
        feature::IntOf(*row, "DegreeOfContribution") < feature::IntOf(*next, "DegreeOfContribution"))
        return std::nullopt;
    (*row)["ScenarioLevelID"] = nextId;
    // Every step up to the one reached counts as played (a new player stands on the first): the
    // character page offers a chapter's replay from that list.
    std::string played;
    // Rebuilds the whole list from 1, so a move from step 2 to 3 stores "1,2,3" whatever was there
    // before.
    for (std::int64_t step = 1; step <= nextId; ++step) played += (step > 1 ? "," : "") + std::to_string(step);
    (*row)["PlayScenarioList"] = played;
    return Episode{feature::IntOf(*next, "Chapter"), feature::IntOf(*next, "Episode")};
}

// The count is tested before it is written, so a refused call leaves the profile untouched and a
// spent ticket never takes it below zero.
bool SpendCharaTicket(Account& account) {
    boost::json::object& profile = account.Profile();
    const std::int64_t held = feature::IntOf(profile, "CharaTicket");
    if (held <= 0) return false;
    profile["CharaTicket"] = held - 1;
    return true;
}

}  // namespace qx::standin::club
