#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::ShopItem {

inline constexpr const char* ShopItemListRowPath = "UI/Shop/ShopItemListRow";

// The item shop scene with its sale row; the held-item row and the purchase confirmation are the
// kit's panels.
void Register(engine::Engine& engine);

}  // namespace Content::Shop::ShopItem
