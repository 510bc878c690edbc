#pragma once

namespace engine {
class Engine;
}

namespace Content::Club {

inline constexpr const char* CharacterRowPath = "UI/Character/CharacterRow";
inline constexpr const char* AtelierDetailPath = "UI/Atelier/AtelierDetail";
inline constexpr const char* MaterialItemRowPath = "UI/Atelier/MaterialItemRow";
inline constexpr const char* AvatarRowPath = "UI/Atelier/AvatarRow";

// The club rows and panels the story scenes build on: the roster row (page mode) and the atelier's
// detail with its material row, whose make button is "btnDone", the name the tutorial finds it by;
// and the portrait and material atlases of the sample characters and items.
void Register(engine::Engine& engine);

}  // namespace Content::Club
