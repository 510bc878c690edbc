// The puzzle battle and the tapping game report here; the rewards are fixed rules, no draw.
#include <algorithm>
#include <boost/json/object.hpp>

#include "tools/standin/routes/Feature.h"
#include "tools/standin/routes/RoadStart.h"
#include "tools/standin/routes/Rules.h"

namespace qx::standin {

namespace {

using namespace feature;

// The money item a cleared battle pays (the first master item), 10 per enemy beaten.
constexpr std::int64_t kClearItemPlace = 1;
constexpr std::int64_t kClearValuePerEnemy = 10;
// More than a minute's battle can beat: such a report is refused as unreadable play.
constexpr std::int64_t kMostBeatenPerBattle = 999;
constexpr std::int64_t kWorkLevelStep = 20;

// The member's rest starts with the battle: the client counts two hours, or the next 05:00, from it.
Answer PuzzleStart(World& world, const Request& request) {
    Account& account = *Player(world, request);
    boost::json::object* staff = HeldStaff(account, request);
    if (staff == nullptr) return Refusal("no such staff member");
    (*staff)["PuzzleStartDays"] = rules::JapanTimeText(world);
    return Reply(Success(account, {"UserItems", "UserStaffs"}), true);
}

Answer PuzzleClear(World& world, const Request& request) {
    Account& account = *Player(world, request);
    const std::int64_t beaten = Number(request, "value").value_or(-1);
    if (beaten < 0) return Refusal("the number of enemies beaten cannot be read");
    if (beaten > kMostBeatenPerBattle) return Refusal("more enemies than a battle can beat");
    boost::json::array got;
    if (beaten > 0) {
        const std::int64_t itemId = rules::NthId(world, "Items", kClearItemPlace);
        got.push_back(boost::json::object{{"item_id", itemId}, {"value", beaten * kClearValuePerEnemy}});
        GiveItem(account, itemId, beaten * kClearValuePerEnemy);
    }
    account.lastPuzzleReward = got;
    if (beaten > 0) road::Done(world, account, "Puzzle");
    boost::json::object body = Success(account, {});
    body["GetItems"] = std::move(got);
    for (const char* key :
         {"UserItems", "UserStaffs", "UserLevels", "UserOrderMissions", "UserMissionCounters"}) {
        body[key] = Rows(account, key);
    }
    body["MissionInfo"] = false;
    return Reply(body, true);
}

// No scene sends them; they answer the envelope alone.
Answer EnvelopeOnly(World& world, const Request& request) {
    return Reply(Success(*Player(world, request), {}), false);
}

Answer StaffRecovery(World& world, const Request& request) {
    Account& account = *Player(world, request);
    boost::json::object* staff = HeldStaff(account, request);
    if (staff == nullptr) return Refusal("no such staff member");
    (*staff)["PuzzleStartDays"] = "";
    return Reply(Success(account, {"UserStaffs", "UserItems"}), true);
}

// The work experience goes to the first level row, counted from the start; the work level rises
// while that total reaches 20 x level x level, so a new player's first points lift it to 2 and the
// sample player's 1234 at level 15 stays below the 4500 of its next level.
Answer TapEnd(World& world, const Request& request) {
    Account& account = *Player(world, request);
    const std::optional<std::int64_t> workExp = Number(request, "work_exp");
    if (!workExp || *workExp < 0 || !Number(request, "tap_count")) return Refusal("the play cannot be read");
    boost::json::array& levels = Rows(account, "UserLevels");
    std::int64_t levelUps = 0;
    if (!levels.empty() && levels[0].is_object()) {
        boost::json::object& level = levels[0].as_object();
        const std::int64_t total = IntOf(level, "WorkExp") + *workExp;
        level["WorkExp"] = total;
        std::int64_t workLevel = std::max<std::int64_t>(1, IntOf(level, "WorkLevel"));
        for (; total >= kWorkLevelStep * workLevel * workLevel; ++workLevel) ++levelUps;
        if (levelUps > 0) level["WorkLevel"] = workLevel;
    }
    road::Done(world, account, "Tap");
    boost::json::object body = Success(account, {});
    body["LevelUpCount"] = levelUps;
    for (const char* key :
         {"UserGames", "UserItems", "UserLevels", "UserOrderMissions", "UserMissionCounters"}) {
        body[key] = Rows(account, key);
    }
    body["MissionInfo"] = false;
    return Reply(body, true);
}

}  // namespace

void AddMiniGameRoutes(RouteTable& routes) {
    routes.insert({{"api/puzzle_games/game_start", PuzzleStart},
                   {"api/puzzle_games/game_clear", PuzzleClear},
                   {"api/puzzle_games/game_over", EnvelopeOnly},
                   {"api/puzzle_games/revival", EnvelopeOnly},
                   {"api/puzzle_games/staff_recovery", StaffRecovery},
                   {"api/tap_games/game_start", EnvelopeOnly},
                   {"api/tap_games/game_end", TapEnd}});
}

void AddMiniGameFormShapes(FormShapeTable& shapes) {
    shapes.insert({{"api/puzzle_games/game_start", WithIdentity({{"staff_id"}})},
                   {"api/puzzle_games/game_clear", WithIdentity({{"value"}})},
                   {"api/puzzle_games/game_over", WithIdentity({})},
                   {"api/puzzle_games/revival", WithIdentity({})},
                   {"api/puzzle_games/staff_recovery", WithIdentity({{"staff_id"}})},
                   // The tapping game lays out its identity around its own fields.
                   {"api/tap_games/game_start", {{"onetime_token"}, {"user_id"}, {"uid"}}},
                   {"api/tap_games/game_end",
                    {{"onetime_token"}, {"work_exp"}, {"GetItems"}, {"tap_count"}, {"user_id"}, {"uid"}}}});
}

}  // namespace qx::standin
