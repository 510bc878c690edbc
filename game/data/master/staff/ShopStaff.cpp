/*
 * Only disposes the row's node, as there is no field to read.
 */
#include "game/data/master/staff/ShopStaff.h"

namespace Selvora::VxModule::Database {

ShopStaff::ShopStaff(Dravo::Json::JsonNode& node) { node.Dispose(); }

}  // namespace Selvora::VxModule::Database
