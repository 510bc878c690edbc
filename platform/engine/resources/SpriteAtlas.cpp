/*
 * Builds a fixed list of shared sprites from names and looks them up by linear search.
 */
#include "platform/engine/resources/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::string> spriteNames) : name_(std::move(name)) {
    sprites_.reserve(spriteNames.size());
    // Names are moved out of the by-value list; each sprite starts with a value-initialised rect.
    for (auto& spriteName : spriteNames)
        sprites_.push_back(std::make_shared<const Sprite>(Sprite{std::move(spriteName), {}}));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : sprites_)
        if (sprite->name == spriteName) return sprite;
    return nullptr;
}

}  // namespace engine
