#pragma once

#include <map>
#include <string>

#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"

namespace qx::standin::routes {

// The paths of the account and player-data calls (the user group) and of the tutorial start: their world
// rules and their form shapes.
void AddUsers(std::map<std::string, Route>& routes);
void AddUsersFormShapes(std::map<std::string, FormShape>& shapes);

}  // namespace qx::standin::routes
