#pragma once

namespace engine {
class Engine;
}

namespace Content::Club {

inline constexpr const char* DressListRowPath = "UI/DressUp/DressListRow";
inline constexpr const char* DressAvatarRowPath = "UI/DressUp/DressAvatarRow";

// The dress-up screen ("DressUp"): the picker's rows under "Characters/Rows" (each with
// "CharacterButton"), the costume tabs under "Tabs" ("SetTab", "TopsTab", "BottomsTab", "ShoesTab",
// "AccessoryTab", the first on), the costume rows under "Contents" (the shop's costume row without
// an owned mark, so every row stays tappable, its button "SelectButton"), "DoneButton", the model
// "Dressup" and the touch area "RotateArea" that turns it. The thumbnail row template beside it.
void RegisterDressUp(engine::Engine& engine);

}  // namespace Content::Club
