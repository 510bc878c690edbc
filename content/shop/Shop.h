#pragma once

namespace engine {
class Engine;
}

namespace Content::Shop {

// The shop's scenes and templates: the exchange and the gacha so far.
void Register(engine::Engine& engine);

}  // namespace Content::Shop
