#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop::Exchanges {

inline constexpr const char* ExchangeListRowPath = "UI/Exchange/ExchangeListRow";
inline constexpr const char* ExchangeItemRowPath = "UI/Exchange/ExchangeItemRow";
inline constexpr const char* ExchangeDeteilPanelPath = "UI/Exchange/ExchangeDeteilPanel";
inline constexpr const char* ExchangeDetailRowPath = "UI/Exchange/ExchangeDetailRow";

// The exchange scene (the shops) and the exchange item scene (one shop's lines).
void Register(engine::Engine& engine);

}  // namespace Content::Shop::Exchanges
