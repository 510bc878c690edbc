/*
 * Answers the message call with the player's "UserFixedMessages" rows as stored, or an empty list
 * when the account has none, and registers that route with a form that adds no field of its own.
 */
#include "tools/standin/routes/Messages.h"

#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

Answer Index(World& world, const Request& request) {
    Account* account = Caller(world, request);
    if (account == nullptr) return Refusal("unknown player");
    return WithCollections(*account, {"UserFixedMessages"}, false);
}

}  // namespace

void AddMessages(std::map<std::string, Route>& routes) { routes.emplace("api/messages/index", Index); }

void AddMessagesFormShapes(std::map<std::string, FormShape>& shapes) {
    shapes.emplace("api/messages/index", WithIdentity({}));
}

}  // namespace qx::standin::routes
