#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::ShopCredit {

inline constexpr const char* ShopCreditListRowPath = "UI/Shop/ShopCreditListRow";
inline constexpr const char* ShopAgeVerificationPanelPath = "UI/Shop/ShopAgeVerificationPanel";
inline constexpr const char* ShopCreditHistoriesPanelPath = "UI/Shop/ShopCreditHistoriesPanel";
inline constexpr const char* ShopCreditHistoriesRowPath = "UI/Shop/ShopCreditHistoriesRow";

// The dia shop scene, its pack row, its age panel and its history panel with the history row.
void Register(engine::Engine& engine);

}  // namespace Content::Shop::ShopCredit
