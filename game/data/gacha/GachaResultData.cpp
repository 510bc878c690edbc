/*
 * Turns an answer into a draw's prizes, noting the key apart because a missing key also reads as
 * an empty list.
 */
#include "game/data/gacha/GachaResultData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

GachaResultData::GachaResultData(const Dravo::Json::JsonNode& root)
    : gachaResults_(CollectionReading::Read<GachaResult>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
