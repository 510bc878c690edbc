/*
 * Loads the sprites of a sheet as a list of shared pointers and picks from such a list by name,
 * position or chance. The picker keeps no state, so the caller holds the list and passes it to
 * each call.
 */
#include "framework/core/texture/MultipleSpriter.h"

#include "platform/engine/device/Random.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Texture {

std::vector<MultipleSpriter::SpritePtr> MultipleSpriter::GetSprite(std::string_view resourceFileName) const {
    const engine::SpriteAtlas* atlas = engine::Resources::Current().LoadSpriteAtlas(resourceFileName);
    if (atlas == nullptr) return {};
    return atlas->GetSprites();
}

MultipleSpriter::SpritePtr MultipleSpriter::EqualSprite(const std::vector<SpritePtr>& sprites,
                                                        std::string_view spriteName) const {
    // Null entries are skipped, so a gap in the list is never dereferenced.
    for (const SpritePtr& sprite : sprites)
        if (sprite && sprite->name == spriteName) return sprite;
    return nullptr;
}

MultipleSpriter::SpritePtr MultipleSpriter::AtIndex(const std::vector<SpritePtr>& sprites,
                                                    std::int32_t index) const {
    // The sign is tested before the cast: -1 as std::size_t would be a huge value and would return
    // null instead of throwing.
    if (index < 0) throw lang::IndexOutOfRangeException();
    if (static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

MultipleSpriter::SpritePtr MultipleSpriter::RandomSprite(const std::vector<SpritePtr>* sprites) const {
    if (sprites == nullptr) return nullptr;
    // An empty list has no position to draw, so it is turned away before the generator is called.
    if (sprites->empty()) throw lang::IndexOutOfRangeException();
    const std::int32_t index = engine::Random::Current().Range(0, static_cast<std::int32_t>(sprites->size()));
    return (*sprites)[static_cast<std::size_t>(index)];
}

}  // namespace Dravo::Utilities::Texture
