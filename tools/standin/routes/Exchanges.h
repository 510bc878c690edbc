#pragma once

#include <map>
#include <string>

#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"

namespace qx::standin::routes {

// The paths of the exchanges call group: their world rules and their form shapes.
void AddExchanges(std::map<std::string, Route>& routes);
void AddExchangesFormShapes(std::map<std::string, FormShape>& shapes);

}  // namespace qx::standin::routes
