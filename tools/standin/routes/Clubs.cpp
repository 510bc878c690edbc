// The club's paths. The visit itself (tickets, affection, the story that starts) is the club
// loop's to build; these answers carry what each response reads, from the player as they are.
#include <boost/json/object.hpp>

#include "tools/standin/routes/Feature.h"

namespace qx::standin {

namespace {

using feature::Player;
using feature::Reply;
using feature::Success;

boost::json::object Talk(std::int64_t id, std::int64_t point) {
    const std::string n = std::to_string(id);
    return {{"ID", id},
            {"CharacterPoint", point},
            {"SelectLabel", "Talk_" + n},
            {"SelectContents", "話題 " + n},
            {"CharacterMessage", "話題 " + n + " の返事"},
            {"CharacterExpression", "Smile"},
            {"CharacterPose", "Pose_01"}};
}

boost::json::object Reaction(std::int64_t upPoint) {
    return {{"UpPoint", upPoint},
            {"CharacterMessage", "ありがとう!"},
            {"CharacterExpression", "Smile"},
            {"CharacterPose", "Pose_02"}};
}

Answer EnterShop(World& world, const Request& request) {
    return Reply(Success(*Player(world, request), {}), true);
}

// Three choices, the same for every visit.
Answer GetTalk(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    body["Talks"] = boost::json::array{Talk(1, 10), Talk(2, 20), Talk(3, 30)};
    return Reply(body, false);
}

Answer TalkOrQuestion(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    body["ScenarioStart"] = false;
    return Reply(body, true);
}

Answer GetQuestion(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    body["Questions"] = boost::json::object{{"ID", 40},
                                            {"Question", "好きな季節は?"},
                                            {"QuestionExpression", "Normal"},
                                            {"QuestionPose", "Pose_01"},
                                            {"FirstPoint", 10},
                                            {"SelectAnswerFirst", "夏"},
                                            {"AnswerFirstPlayer", "夏かな"},
                                            {"AnswerFirstCharacter", "いいね!"},
                                            {"AnswerFirstExpression", "Smile"},
                                            {"AnswerFirstPose", "Pose_02"},
                                            {"SecondPoint", 5},
                                            {"SelectAnswerSecond", "冬"},
                                            {"AnswerSecondPlayer", "冬かな"},
                                            {"AnswerSecondCharacter", "そうなんだ"},
                                            {"AnswerSecondExpression", "Normal"},
                                            {"AnswerSecondPose", "Pose_01"}};
    return Reply(body, false);
}

Answer Order(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {"UserCharacters", "UserItems"});
    body["ScenarioStart"] = false;
    body["CharacterAction"] = Reaction(10);
    return Reply(body, true);
}

Answer Present(World& world, const Request& request) {
    boost::json::object body =
        Success(*Player(world, request),
                {"UserCharacters", "UserItems", "UserProssessionAvatars", "UserCharacterAvatars"});
    body["ScenarioStart"] = false;
    body["CharacterAction"] = Reaction(20);
    return Reply(body, true);
}

Answer PlayEpisode(World& world, const Request& request) {
    boost::json::object body = Success(*Player(world, request), {});
    body["Chapter"] = 1;
    body["EpisodeNum"] = 1;
    body["PremiumFlg"] = false;
    return Reply(body, true);
}

Answer ExitShop(World& world, const Request& request) {
    boost::json::object body = Success(
        *Player(world, request), {"UserCharacters", "UserTalks", "UserOrderMissions", "UserMissionCounters"});
    body["MissionInfo"] = false;
    return Reply(body, true);
}

}  // namespace

void AddClubRoutes(feature::RouteTable& routes) {
    routes.insert({{"api/clubs/enter_shop", EnterShop},
                   {"api/clubs/get_talk", GetTalk},
                   {"api/clubs/talk", TalkOrQuestion},
                   {"api/clubs/get_qa", GetQuestion},
                   {"api/clubs/question", TalkOrQuestion},
                   {"api/clubs/order", Order},
                   {"api/clubs/present", Present},
                   {"api/clubs/play_episode", PlayEpisode},
                   {"api/clubs/exit_shop", ExitShop}});
}

void AddClubFormShapes(feature::FormShapeTable& shapes) {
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
