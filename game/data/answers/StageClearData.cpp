/*
 * Reads the list and separately notes whether its key was there, which an empty list cannot tell.
 */
#include "game/data/answers/StageClearData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

StageClearData::StageClearData(const Dravo::Json::JsonNode& root)
    : getItems_(CollectionReading::Read<GetItem>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
