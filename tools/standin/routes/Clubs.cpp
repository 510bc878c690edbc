// The club's paths. The entry ticket, the talk and question draws, the points that reports,
// orders and presents add and the episode due are the club world's (ClubWorld.h).
#include <boost/json/object.hpp>

#include "tools/standin/routes/ClubWorld.h"
#include "tools/standin/routes/Feature.h"
#include "tools/standin/routes/RoadStart.h"
#include "tools/standin/routes/Tutorial.h"

namespace qx::standin {

namespace {

using feature::Player;
using feature::Reply;
using feature::Success;

// Builds the character's reply to an order or a present; the points are only shown here, as
// club::Raise has already added them.
boost::json::object Reaction(std::int64_t upPoint) {
    return {{"UpPoint", upPoint},
            {"CharacterMessage", "ありがとう!"},
            {"CharacterExpression", "Smile"},
            {"CharacterPose", "Pose_02"}};
}

// Entry costs one character ticket.
Answer EnterShop(World& world, const Request& request) {
    // Player's result is dereferenced without a test, here and in the other handlers below, so
    // they need a request whose player is known. The refusal comes before any change to the
    // account.
    Account& account = *Player(world, request);
    if (!club::SpendCharaTicket(account)) return feature::Refusal("キャラチケットが足りません");
    return Reply(Success(account, {}), true);
}

// The draws and the points come from the club world (ClubWorld.h).
Answer GetTalk(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    // The drawn ids are not stored, so TalkReport looks a reported id up in the whole talk table,
    // not among the three sent here.
    body["Talks"] = club::DrawTalks(world);
    return Reply(body, false);
}

Answer GetQuestion(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    body["Questions"] = club::DrawQuestion(world);
    return Reply(body, false);
}

// Shared ending of the calls that raise points. scenarioStart carries the result of club::Raise,
// and a true value means that PlayEpisode has an episode to give. Without upPoint the
// "CharacterAction" key is left out, as for talks and questions.
Answer ScenarioStartAnswer(Account& account, bool scenarioStart, std::initializer_list<std::string_view> keys,
                           std::optional<std::int64_t> upPoint) {
    boost::json::object body = Success(account, keys);
    body["ScenarioStart"] = scenarioStart;
    if (upPoint) body["CharacterAction"] = Reaction(*upPoint);
    return Reply(body, true);
}

Answer TalkReport(World& world, const Request& request) {
    // A missing talk_id becomes 0, which is not in the table, so it is refused like any unknown
    // talk.
    const auto points = club::TalkPoints(feature::Number(request, "talk_id").value_or(0));
    if (!points) return feature::Refusal("その話題はありません");
    Account& account = *Player(world, request);
    // Raise runs as an argument, before the body is built, so the answer is made from the raised
    // account. Talk 3 adds 30 affection and no contribution.
    return ScenarioStartAnswer(account, club::Raise(world, account, *points, 0), {}, std::nullopt);
}

Answer QuestionReport(World& world, const Request& request) {
    const auto points = club::AnswerPoints(feature::Number(request, "question_id").value_or(0),
                                           feature::Number(request, "answer").value_or(0));
    // This tests whether a value is present, not whether it is above zero: answer 2 of question 42
    // is worth 0 points and still goes through, while answer 3 is refused.
    if (!points) return feature::Refusal("その質問はありません");
    Account& account = *Player(world, request);
    return ScenarioStartAnswer(account, club::Raise(world, account, *points, 0), {}, std::nullopt);
}

// An order raises the contribution by the order's UpPoint.
Answer Order(World& world, const Request& request) {
    const boost::json::object* order =
        feature::MasterRow(world, "OrderItems", feature::Number(request, "order_id").value_or(0));
    if (order == nullptr) return feature::Refusal("その注文はありません");
    Account& account = *Player(world, request);
    // The same UpPoint is added as contribution and sent back in the character's reaction, so what
    // the client shows matches what was stored.
    const std::int64_t upPoint = feature::IntOf(*order, "UpPoint");
    const bool start = club::Raise(world, account, 0, upPoint);
    road::Done(world, account, "Order");
    return ScenarioStartAnswer(account, start, {"UserCharacters", "UserItems"}, upPoint);
}

// A present raises the affection by PresentPoints.
Answer Present(World& world, const Request& request) {
    constexpr std::int64_t PresentPoints = 20;
    Account& account = *Player(world, request);
    // The points go to the character selected in the profile, since Raise looks the row up by the
    // profile's "CharacterID". The amount is 20 whatever is given.
    const bool start = club::Raise(world, account, PresentPoints, 0);
    return ScenarioStartAnswer(account, start,
                               {"UserCharacters", "UserItems", "UserProssessionAvatars", "UserCharacterAvatars"},
                               PresentPoints);
}

Answer PlayEpisode(World& world, const Request& request) {
    Account& account = *Player(world, request);
    // A missing character_id becomes 0, which stands for the selected character. The step is
    // advanced within this call, so repeating it is refused unless the following step's thresholds
    // are reached as well.
    const auto due = club::TakeDueEpisode(world, account, feature::Number(request, "character_id").value_or(0));
    if (!due) return feature::Refusal("まだ次のお話はありません");
    boost::json::object body = Success(account, {});
    body["Chapter"] = due->chapter;
    body["EpisodeNum"] = due->episode;
    body["PremiumFlg"] = false;
    return Reply(body, true);
}

Answer ExitShop(World& world, const Request& request) {
    Account& account = *Player(world, request);
    // This runs before Success builds the body, so that the answer is made from the account as the
    // flag change leaves it.
    tutorial::AdvanceFlag(world, account, request.path);
    boost::json::object body =
        Success(account, {"UserCharacters", "UserTalks", "UserOrderMissions", "UserMissionCounters"});
    body["MissionInfo"] = false;
    return Reply(body, true);
}

}  // namespace

void AddClubRoutes(feature::RouteTable& routes) {
    // The paths here and in AddClubFormShapes must match letter for letter, because each table is
    // keyed by path. insert leaves an entry that already exists as it is.
    routes.insert({{"api/clubs/enter_shop", EnterShop},
                   {"api/clubs/get_talk", GetTalk},
                   {"api/clubs/talk", TalkReport},
                   {"api/clubs/get_qa", GetQuestion},
                   {"api/clubs/question", QuestionReport},
                   {"api/clubs/order", Order},
                   {"api/clubs/present", Present},
                   {"api/clubs/play_episode", PlayEpisode},
                   {"api/clubs/exit_shop", ExitShop}});
}

void AddClubFormShapes(feature::FormShapeTable& shapes) {
    // The fields are listed in the order in which the form carries them, since the check covers
    // field order too. A true after the name marks a field that may be absent; handlers that read
    // such a field fall back to 0.
    shapes.insert({{"api/clubs/enter_shop", WithIdentity({})},
                   {"api/clubs/get_talk", WithIdentity({})},
                   {"api/clubs/talk", WithIdentity({{"talk_id"}})},
                   {"api/clubs/get_qa", WithIdentity({})},
                   {"api/clubs/question", WithIdentity({{"question_id"}, {"answer"}})},
                   // Ids of 0 or below are left out.
                   {"api/clubs/order", WithIdentity({{"character_id", true}, {"order_id"}})},
                   {"api/clubs/present",
                    WithIdentity({{"item_id", true}, {"avatar_id", true}, {"character_id", true}})},
                   {"api/clubs/play_episode", WithIdentity({{"character_id", true}})},
                   {"api/clubs/exit_shop", WithIdentity({})}});
}

}  // namespace qx::standin
