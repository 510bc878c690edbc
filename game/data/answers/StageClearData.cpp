#include "game/data/answers/StageClearData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database {

StageClearData::StageClearData(const Dravo::Json::JsonNode& root)
    : getItems_(CollectionReading::Read<GetItem>(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database
