/*
 * Builds the character list from a whole answer and finds a character's row in it by a linear
 * search.
 */
#include "game/data/users/UserCharacterData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserCharacterData::UserCharacterData(const Dravo::Json::JsonNode& root)
    : userCharacters_(CollectionReading::Read<UserCharacter>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

// The pointer leads into this object's own list, so it must not be kept once the container is
// replaced or destroyed.
const UserCharacter* UserCharacterData::GetCharacterData(std::int32_t characterID) const {
    if (!userCharacters_) return nullptr;
    for (const UserCharacter& row : *userCharacters_) {
        if (row.CharacterID() == characterID) return &row;
    }
    return nullptr;
}

}  // namespace Selvora::VxModule::Database::Users
