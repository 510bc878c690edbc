#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Selvora::Scripts::Dressup {

class Dressup;

// The outfit each character keeps on the device: one JSON object in the stored settings under
// "Coordinate_{id}", the parts in the outfit's order, then "PrefabName" and "IsSetType".
class PersistUtil {
public:
    PersistUtil() = delete;

    static constexpr std::string_view KeyPrefix = "Coordinate";

    // "Coordinate_" and the id in decimal.
    static std::string CharacterKey(std::int32_t characterID);
    // Stores the outfit under the character's key, replacing any earlier one, and saves at once.
    static void SaveCoordinate(std::int32_t characterID, const Dressup& dressup);
    // False when nothing is stored under the character's key (the outfit is untouched) or when
    // the stored value cannot be read: it is then deleted, and what was read before the fault
    // stays on the outfit. Accessories are not read back.
    static bool LoadCoordinate(Dressup& dressup, std::int32_t characterID);
    // The stored form of the outfit, compact.
    static std::string ToJson(const Dressup& dressup);
};

}  // namespace Selvora::Scripts::Dressup
