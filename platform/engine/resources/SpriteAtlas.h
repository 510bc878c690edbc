#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/Sprite.h"

namespace engine {

// The sprites of one sheet, in the sheet's order.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::string> spriteNames);

    const std::string& name() const { return name_; }
    std::int32_t spriteCount() const { return static_cast<std::int32_t>(sprites_.size()); }
    // The first sprite of that exact name; null when there is none.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
    const std::vector<std::shared_ptr<const Sprite>>& GetSprites() const { return sprites_; }

private:
    std::string name_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace engine
