#pragma once

#include <map>
#include <string>

#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"

namespace qx::standin::routes {

// The paths of the gachas call group: their world rules and their form shapes.
void AddGachas(std::map<std::string, Route>& routes);
void AddGachasFormShapes(std::map<std::string, FormShape>& shapes);

}  // namespace qx::standin::routes
