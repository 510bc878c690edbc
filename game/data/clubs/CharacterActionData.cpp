/*
 * Builds the action inside a guarded read; Run's result is dropped because the action carries its
 * own flag.
 */
#include "game/data/clubs/CharacterActionData.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterActionData::CharacterActionData(const Dravo::Json::JsonNode& root) {
    RecordReading::Run([&] { characterAction_.emplace(root["CharacterAction"]); });
}

}  // namespace Selvora::VxModule::Database
