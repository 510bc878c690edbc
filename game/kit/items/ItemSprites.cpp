/*
 * Finds a sprite in two steps, atlas then name, asking the current Resources on each call and
 * stopping at null without an atlas.
 */
#include "game/kit/items/ItemSprites.h"

#include "platform/engine/resources/Resources.h"

namespace Selvora::Scripts::Ui {

std::shared_ptr<const engine::Sprite> ItemSprites::Get(std::string_view atlas, const std::optional<std::string>& name) {
    const engine::SpriteAtlas* sheet = engine::Resources::Current().LoadSpriteAtlas(atlas);
    return sheet != nullptr ? sheet->GetSprite(name.value_or("")) : nullptr;
}

}  // namespace Selvora::Scripts::Ui
