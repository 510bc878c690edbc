/*
 * Builds the shop's lines from a whole answer and remembers whether the key came with it, which an
 * empty list cannot show.
 */
#include "game/data/gacha/ExchangeItemData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

ExchangeItemData::ExchangeItemData(const Dravo::Json::JsonNode& root)
    : exchangeItems_(CollectionReading::Read<ExchangeItem>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
