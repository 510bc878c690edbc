#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::RewardPanels {

inline constexpr const char* ItemRewardVideoPanelPath = "UI/Reward/ItemRewardVideoPanel";
inline constexpr const char* MessageRewardVideoPanelPath = "UI/Reward/MessageRewardVideoPanel";
inline constexpr const char* PuzzleResultRewardVideoPanelPath = "UI/Reward/PuzzleResultRewardVideoPanel";

// The rewarded-video offers the screens hold as template references: a board with the offer text
// "Message", the close button "CloseButton" and the watch button "WatchButton"; the item offer adds
// "ItemIcon", "ItemName" and "ItemValue", the puzzle offer its rows under "Contents" (from
// "UI/Item/GetItemRow").
void Register(engine::Engine& engine);

}  // namespace Content::Shell::RewardPanels
