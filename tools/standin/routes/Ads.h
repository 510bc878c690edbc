#pragma once

#include <map>
#include <string>

#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"

namespace qx::standin::routes {

// The paths of the ad call group: their world rules and their form shapes.
void AddAds(std::map<std::string, Route>& routes);
void AddAdsFormShapes(std::map<std::string, FormShape>& shapes);

}  // namespace qx::standin::routes
