#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::ShopCredit {

inline constexpr const char* ShopCreditListRowPath = "UI/Shop/ShopCreditListRow";
inline constexpr const char* ShopAgeVerificationPanelPath = "UI/Shop/ShopAgeVerificationPanel";

// The dia shop scene, its pack row and its age panel.
void Register(engine::Engine& engine);

}  // namespace Content::Shop::ShopCredit
