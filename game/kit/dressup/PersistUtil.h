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
    // False when nothing is stored under the character's key or when the stored value cannot be
    // read (it is then deleted); either way the outfit is untouched. A value is applied only once
    // all of it has been read: its model name, set flag and accessories, and each part it holds
    // (a part saved without a mesh key leaves the outfit's).
    static bool LoadCoordinate(Dressup& dressup, std::int32_t characterID);
    // The stored form of the outfit, compact.
    static std::string ToJson(const Dressup& dressup);
};

}  // namespace Selvora::Scripts::Dressup
