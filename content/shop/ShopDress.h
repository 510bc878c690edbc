#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::ShopDress {

inline constexpr const char* ShopDressListRowPath = "UI/Shop/ShopDressListRow";
inline constexpr const char* ShopDressDetailPath = "UI/Shop/ShopDressDetail";

// The costume shop scene with the club's character picker embedded, its costume row (with the
// owned mark) and its detail panel. The picker's row template is the club content's.
void Register(engine::Engine& engine);

}  // namespace Content::Shop::ShopDress
