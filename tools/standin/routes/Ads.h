#pragma once

#include <map>
#include <string>

#include "tools/standin/FormShape.h"
#include "tools/standin/Routes.h"

namespace qx::standin::routes {

// The paths of the ad call group: their world rules and their form shapes.
void AddAds(std::map<std::string, Route>& routes);
void AddAdsFormShapes(std::map<std::string, FormShape>& shapes);

// Moves the player's next-play time of the ad category (1 the town ... 8) to the world's Japan
// time plus offsetSeconds, adding the category's row when there is none. For tests, under the
// world's lock (Server::WithWorld).
void SetNextPlay(World& world, Account& account, std::int64_t category, std::int64_t offsetSeconds);

}  // namespace qx::standin::routes
