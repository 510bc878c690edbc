#pragma once

#include <map>
#include <string>

#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"

namespace qx::standin::routes {

// The paths of the items call group: their world rules and their form shapes.
void AddItems(std::map<std::string, Route>& routes);
void AddItemsFormShapes(std::map<std::string, FormShape>& shapes);

}  // namespace qx::standin::routes
