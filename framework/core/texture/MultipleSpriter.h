#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/resources/Sprite.h"

namespace Dravo::Utilities::Texture {

// Picks sprites out of a resource sprite sheet.
class MultipleSpriter {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Every sprite of the sheet at the resource path, in the sheet's order; none when the path
    // holds no sheet.
    std::vector<SpritePtr> GetSprite(std::string_view resourceFileName) const;
    // The first sprite of exactly that name; null when there is none.
    SpritePtr EqualSprite(const std::vector<SpritePtr>& sprites, std::string_view spriteName) const;
    // The sprite at the index; null at or past the end. A negative index raises
    // lang::IndexOutOfRangeException.
    SpritePtr AtIndex(const std::vector<SpritePtr>& sprites, std::int32_t index) const;
    // A sprite at a position drawn uniformly by the engine's generator. Null without sprites (a
    // null pointer); an empty list raises lang::IndexOutOfRangeException.
    SpritePtr RandomSprite(const std::vector<SpritePtr>* sprites) const;
    SpritePtr RandomSprite(const std::vector<SpritePtr>& sprites) const { return RandomSprite(&sprites); }
};

}  // namespace Dravo::Utilities::Texture
