/*
 * Lists coin shops and their lines, and trades a player's exchange coins for a line's target. The
 * shops and lines come from fixed tables whose target numbers NthId turns into ids of the loaded
 * master, both when a line is listed and when it is bought, so the player receives what the list
 * showed. Buying checks player, shop, line and balance before it writes to the account. The two
 * functions at the end register the handlers and the form shapes under the same three paths.
 */
#include "tools/standin/routes/Exchanges.h"

#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

const boost::json::object* Shop(std::int64_t id) {
    for (const auto& shop : Exchanges())
        if (Int(shop.as_object(), "ID") == id) return &shop.as_object();
    return nullptr;
}

// The master table a line's target type names.
std::string_view TargetTable(std::int64_t targetType) {
    switch (targetType) {
        case 1: return "Items";
        case 2: return "Avatars";
        case 3: return "BillingEpisodes";
        // Every other type number counts as a still voice. The switch in GetItem has the same
        // default, so a new target type needs a case in both.
        default: return "StillVoiceSettings";
    }
}

// The shop's lines, their targets made ids of this world's master.
boost::json::array LinesOf(const World& world, std::int64_t shopId) {
    boost::json::array lines;
    for (const auto& line : ExchangeItems()) {
        if (Int(line.as_object(), "ExchangeID") != shopId) continue;
        // The row is copied so that the rewritten TargetID stays in this answer. Writing it into
        // the shared table would translate an already translated id on the next call.
        boost::json::object row = line.as_object();
        row["TargetID"] = NthId(world, TargetTable(Int(row, "TargetType")), Int(row, "TargetID"));
        lines.push_back(std::move(row));
    }
    return lines;
}

Answer ExchangeList(World& world, const Request& request) {
    if (Caller(world, request) == nullptr) return Refusal("unknown player");
    return Success({{"Exchanges", Exchanges()}}, false);
}

Answer ItemList(World& world, const Request& request) {
    // A missing or unreadable exchange_id becomes 0 and is then looked up like any other id.
    const std::int64_t shopId = FieldInt(request, "exchange_id").value_or(0);
    if (Caller(world, request) == nullptr || Shop(shopId) == nullptr) return Refusal("no such exchange");
    return Success({{"ExchangeItems", LinesOf(world, shopId)}}, false);
}

// Spends the line's coins of the shop's gacha type and gives its target.
Answer GetItem(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t shopId = FieldInt(request, "exchange_id").value_or(0);
    const std::int64_t lineId = FieldInt(request, "exchange_item_id").value_or(0);
    const boost::json::object* shop = Shop(shopId);
    const boost::json::object* line = nullptr;
    // Both ids must match, because the price is paid in the coins of the named shop. A line of
    // another shop would otherwise be charged to the wrong coin type.
    for (const auto& candidate : ExchangeItems())
        if (Int(candidate.as_object(), "ID") == lineId && Int(candidate.as_object(), "ExchangeID") == shopId)
            line = &candidate.as_object();
    if (account == nullptr || shop == nullptr || line == nullptr) return Refusal("no such exchange line");
    boost::json::object* coins =
        FindRow(Rows(*account, "UserExCoins"), "GachaTypeID", Int(*shop, "GachaTypeID"));
    const std::int64_t price = Int(*line, "ExCoin");
    // A balance equal to the price is enough: 10 coins against a price of 10 leave a row with
    // Value 0. This is the last refusal, so from here on the trade goes through.
    if (coins == nullptr || Int(*coins, "Value") < price) return Refusal("交換コインが足りません");
    (*coins)["Value"] = Int(*coins, "Value") - price;
    const std::int64_t id = NthId(world, TargetTable(Int(*line, "TargetType")), Int(*line, "TargetID"));
    switch (Int(*line, "TargetType")) {
        // Only items use the line's Value as an amount; the other targets are given by id alone.
        case 1:
            AddItem(*account, id, Int(*line, "Value"));
            break;
        case 2:
            AddAvatar(*account, id);
            break;
        case 3:
            AddBillingEpisode(*account, id);
            break;
        default:
            AddStillVoice(*account, id);
            break;
    }
    boost::json::object members;
    for (const char* key :
         {"UserItems", "UserProssessionAvatars", "UserBillingEpisodes", "UserStillVoices", "UserExCoins"})
        members[key] = Rows(*account, key);
    // The lines are sent again with translated ids, in the same form as ItemList gives them.
    members["ExchangeItems"] = LinesOf(world, shopId);
    return Success(std::move(members), true);
}

}  // namespace

void AddExchanges(std::map<std::string, Route>& routes) {
    routes.emplace("api/exchanges/index", ExchangeList);
    routes.emplace("api/exchanges/item_list", ItemList);
    routes.emplace("api/exchanges/get_item", GetItem);
}

// Each path here must also be in AddExchanges. The shapes name the fields the handlers read, apart
// from those that identify the player.
void AddExchangesFormShapes(std::map<std::string, FormShape>& shapes) {
    shapes.emplace("api/exchanges/index", WithIdentity({}));
    shapes.emplace("api/exchanges/item_list", WithIdentity({{"exchange_id"}}));
    shapes.emplace("api/exchanges/get_item", WithIdentity({{"exchange_id"}, {"exchange_item_id"}}));
}

}  // namespace qx::standin::routes
