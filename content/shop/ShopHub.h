#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::ShopHub {

inline constexpr const char* ShopStaffListRowPath = "UI/Shop/ShopStaffListRow";
inline constexpr const char* ShopPresentListRowPath = "UI/Shop/ShopPresentListRow";

// The shop hub and its two placeholder shops (staff and present), each with three sample rows.
void Register(engine::Engine& engine);

}  // namespace Content::Shop::ShopHub
