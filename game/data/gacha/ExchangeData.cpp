/*
 * Builds the shop list from a whole answer and notes apart from it whether the key was there at
 * all.
 */
#include "game/data/gacha/ExchangeData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

ExchangeData::ExchangeData(const Dravo::Json::JsonNode& root)
    : exchanges_(CollectionReading::Read<Exchange>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
