#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/resources/Sprite.h"

namespace Selvora::Scripts::Ui {

// Sprites of the content's atlases by name, and the small text rules the item views share.
struct ItemSprites {
    static constexpr std::string_view Items = "Sprites/Items";
    static constexpr std::string_view StaffSmalls = "Sprites/StaffSmalls";
    static constexpr std::string_view GachaItems = "Sprites/GachaItems";

    ItemSprites() = delete;

    // The sprite of that name in the atlas (an absent name is the empty one); null without either.
    static std::shared_ptr<const engine::Sprite> Get(std::string_view atlas, const std::optional<std::string>& name);
    static std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }
};

}  // namespace Selvora::Scripts::Ui
