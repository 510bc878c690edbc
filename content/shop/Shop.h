#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop {

// The shop's scenes and templates: the hub and its shops, the gacha and the exchange.
void Register(engine::Engine& engine);

}  // namespace Content::Shop
