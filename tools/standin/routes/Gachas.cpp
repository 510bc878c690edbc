/*
 * Lists the gachas and runs draws of one or ten prizes. Execution checks gacha and mode, takes the
 * payment, and only then draws, so a refused call gives no prize. Each prize goes straight into
 * the account, and a row in the results tells what came out. The answer holds those rows together
 * with the collections as they stand after the last draw.
 */
#include "tools/standin/routes/Gachas.h"

#include "tools/standin/routes/RoadStart.h"
#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

// One draw costs 300 dia and a continuous call 3000, as there is no discount for ten.
constexpr std::int64_t kDiaPerDraw = 300;
// The client's own price: tickets of the first "GachaTicket" item per draw.
constexpr std::int64_t kTicketsPerDraw = 300;
constexpr std::int64_t kContinuous = 10;
// A costume drawn again comes as exchange coins.
constexpr std::int64_t kCoinsForDouble = 10;

// Execution calls this before it asks for a prize table, so an unknown id is refused and never
// reaches Prizes.
bool KnownGacha(std::int64_t id) {
    for (const auto& gacha : Gachas())
        if (Int(gacha.as_object(), "ID") == id) return true;
    return false;
}

Answer GachaList(World& world, const Request& request) {
    if (Caller(world, request) == nullptr) return Refusal("unknown player");
    return Success({{"Gachas", Gachas()}}, false);
}

// Pays with tickets or dia, then draws each prize from the gacha's table with the world's
// seeded generator.
Answer Execution(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t gachaTypeId = FieldInt(request, "gacha_type_id").value_or(0);
    const std::string type = Field(request, "type").value_or("");
    const std::string mode = Field(request, "mode").value_or("");
    if (account == nullptr || !KnownGacha(gachaTypeId)) return Refusal("no such gacha");
    // The mode is checked before payment because every mode other than "One" would count as ten
    // draws on the next line.
    if (mode != "One" && mode != "Continuous") return Refusal("unknown mode " + mode);
    const std::int64_t draws = mode == "One" ? 1 : kContinuous;
    if (type == "Ticket") {
        // A master without the ticket's item type keeps the gacha's own ticket, one per draw.
        const boost::json::object* ticketItem = ItemOfType(world, "GachaTicket");
        // The two kinds of ticket have different prices: ten draws cost 3000 of the master's
        // "GachaTicket" item, but 10 of the gacha's own ticket.
        const std::int64_t ticketId = ticketItem != nullptr ? Int(*ticketItem, "ID") : TicketItem(gachaTypeId);
        const std::int64_t cost = draws * (ticketItem != nullptr ? kTicketsPerDraw : 1);
        boost::json::object* tickets = FindRow(Rows(*account, "UserItems"), "ItemID", ticketId);
        if (tickets == nullptr || Int(*tickets, "Value") < cost) return Refusal("チケットが足りません");
        (*tickets)["Value"] = Int(*tickets, "Value") - cost;
    } else if (type == "Dia") {
        // SpendDia both checks and takes the dia, so its false result must end the call here.
        if (!SpendDia(world, *account, kDiaPerDraw * draws, gachaTypeId, "ガチャ"))
            return Refusal("ダイヤが足りません");
    } else {
        return Refusal("unknown type " + type);
    }

    const boost::json::array& prizes = Prizes(gachaTypeId);
    boost::json::array results;
    for (std::int64_t i = 0; i < draws; ++i) {
        // Each row of the table has the same chance, so a prize listed twice comes about twice as
        // often. With 5 prizes, a random number of 23 picks index 3. The table must have at least
        // one row, since the modulo needs a divisor above 0. Each draw takes one number from the
        // generator, so adding another call to it would change the prizes that follow for a given
        // seed.
        const boost::json::object& prize = prizes[world.random() % prizes.size()].as_object();
        const std::string target(prize.at("TargetType").as_string());
        // The table's TargetID becomes an id of the loaded master here, and the grant and the
        // result row both use that id. Names other than the three tested count as still voices, as
        // in the branches below.
        const std::int64_t id = NthId(world,
                                      target == "Item"      ? "Items"
                                      : target == "Avatar"  ? "Avatars"
                                      : target == "Episode" ? "BillingEpisodes"
                                                            : "StillVoiceSettings",
                                      Int(prize, "TargetID"));
        const std::int64_t value = Int(prize, "Value");
        bool asCoins = false;
        if (target == "Item") {
            AddItem(*account, id, value);
        } else if (target == "Avatar") {
            // Ownership is checked at each draw and before the costume is added, so a costume won
            // earlier in the same ten counts as a double. The coins are those of the gacha being
            // drawn.
            asCoins = OwnsAvatar(*account, id);
            if (asCoins)
                AddExCoin(*account, gachaTypeId, kCoinsForDouble);
            else
                AddAvatar(*account, id);
        } else if (target == "Episode") {
            AddBillingEpisode(*account, id);
        } else {
            AddStillVoice(*account, id);
        }
        // Rows stay in draw order, one for each draw. A double keeps the costume's TargetID and
        // has ExFlg true and ExCoin 10; all other results have ExCoin 0.
        results.push_back(boost::json::object{{"TargetType", target},
                                              {"TargetID", id},
                                              {"Value", value},
                                              {"ExFlg", asCoins},
                                              {"ExCoin", asCoins ? kCoinsForDouble : 0}});
    }
    // Runs once for each paid call, not once for each draw. It comes before the collections are
    // read, so anything it adds to them is in the answer.
    road::Done(world, *account, "Gacha");
    boost::json::object members;
    for (const char* key :
         {"UserItems", "UserProssessionAvatars", "UserBillingEpisodes", "UserStillVoices", "UserExCoins"})
        members[key] = Rows(*account, key);
    members["GachaResults"] = std::move(results);
    return Success(std::move(members), true);
}

}  // namespace

void AddGachas(std::map<std::string, Route>& routes) {
    routes.emplace("api/gachas/gacha_list", GachaList);
    routes.emplace("api/gachas/index", Execution);
}

// The three fields match those Execution reads; a new field needs a change in both places.
void AddGachasFormShapes(std::map<std::string, FormShape>& shapes) {
    shapes.emplace("api/gachas/gacha_list", WithIdentity({}));
    shapes.emplace("api/gachas/index", WithIdentity({{"gacha_type_id"}, {"type"}, {"mode"}}));
}

}  // namespace qx::standin::routes
