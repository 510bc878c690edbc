#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Panels {

inline constexpr const char* GetItemRowPath = "UI/Item/GetItemRow";
inline constexpr const char* ItemDescriptionRowPath = "UI/Item/ItemDescriptionRow";
inline constexpr const char* UserItemListRowPath = "UI/Item/UserItemListRow";
inline constexpr const char* LevelUpPanelPath = "UI/Item/LevelUpPanel";
inline constexpr const char* BackButtonPath = "UI/Common/BackButtonBar";
inline constexpr const char* SceneTitleBarPath = "UI/Common/SceneTitleBar";
inline constexpr const char* StoryChapterRowPath = "UI/Story/StoryChapterRow";

// The shell's panels, rows and widgets: "UI/Item/ItemEmptyPanel", "UI/Shop/ItemBuyConfPanel",
// the rows and bars above (the back button's object is "BackButton", the name the tutorial finds
// it by) and the sprite atlases "Sprites/StaffSmalls" and "Sprites/GachaItems".
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Panels
