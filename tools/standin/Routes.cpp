/*
 * Maps each path to the rule that answers it, and holds the rule for the master download itself.
 * The server looks a path up here once form and token have passed; a path not found goes to the
 * test's catch-all handler, or gets a 404 without one.
 */
#include "tools/standin/Routes.h"

#include <boost/json/serialize.hpp>

#include "tools/standin/Answers.h"
#include "tools/standin/routes/Ads.h"
#include "tools/standin/routes/Billing.h"
#include "tools/standin/routes/Exchanges.h"
#include "tools/standin/routes/Gachas.h"
#include "tools/standin/routes/Items.h"
#include "tools/standin/routes/Messages.h"
#include "tools/standin/routes/Missions.h"
#include "tools/standin/routes/Users.h"
#include "tools/standin/routes/Feature.h"

namespace qx::standin {

namespace {

// The whole master document in the envelope; the same for every version asked for.
Answer MasterDownload(World& world, const Request&) {
    // The failure shows only in the envelope; the HTTP status stays 200.
    if (world.master.empty()) return {200, Envelope("Error", "no master data", Codes::UnknownPath), false};
    boost::json::object answer = EnvelopeObject("Success", "", Codes::Success);
    // Tables are copied beside "Result", so the world keeps its master data for the next download.
    for (const auto& table : world.master) answer[table.key()] = table.value();
    return {200, boost::json::serialize(answer), false};
}

}  // namespace

const std::map<std::string, Route>& KnownRoutes() {
    // Built once, on the first call; later calls return the same map, so iterators from separate
    // calls can be compared.
    static const std::map<std::string, Route> known = [] {
        std::map<std::string, Route> table{
            {"api/masters/download", MasterDownload},
            {"api/billings/android_check_receipt", routes::CheckReceipt},
        };
        routes::AddUsers(table);
        routes::AddAds(table);
        routes::AddItems(table);
        routes::AddGachas(table);
        routes::AddExchanges(table);
        routes::AddMessages(table);
        routes::AddMissions(table);
        AddClubRoutes(table);
        AddCostumeRoutes(table);
        AddStaffWorkRoutes(table);
        AddMiniGameRoutes(table);
        return table;
    }();
    return known;
}

}  // namespace qx::standin
