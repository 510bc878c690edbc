/*
 * Reads the list and its key's presence separately, so a holder can tell an omitted list from an
 * empty one.
 */
#include "game/data/gacha/GachaData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

GachaData::GachaData(const Dravo::Json::JsonNode& root)
    : gachas_(CollectionReading::Read<Gacha>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
