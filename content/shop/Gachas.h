#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::Gachas {

inline constexpr const char* GachaListRowPath = "UI/Gacha/GachaListRow";
inline constexpr const char* GachaConfPanelPath = "UI/Gacha/GachaConfPanel";
inline constexpr const char* ProvisionRatePanelPath = "UI/Gacha/ProvisionRatePanel";
inline constexpr const char* GachaResultRowPath = "UI/Gacha/GachaResultRow";
inline constexpr const char* GachaItemRowPath = "UI/Gacha/GachaItemRow";
inline constexpr const char* ResultItemDetailPath = "UI/Gacha/ResultItemDetail";

// The gacha list, the gacha scene, its draw confirmation and provision rates, the result and presentation scenes.
void Register(engine::Engine& engine);

}  // namespace Content::Shop::Gachas
