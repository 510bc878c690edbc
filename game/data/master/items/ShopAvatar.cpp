/*
 * Takes nothing from the row's node and only disposes it.
 */
#include "game/data/master/items/ShopAvatar.h"

namespace Selvora::VxModule::Database {

ShopAvatar::ShopAvatar(Dravo::Json::JsonNode& node) { node.Dispose(); }

}  // namespace Selvora::VxModule::Database
