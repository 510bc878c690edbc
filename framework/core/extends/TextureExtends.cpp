/*
 * Copies a texture's pixels into a new Texture2D by way of a temporary render target. The source
 * is drawn into the target, the target is made active, and its pixels are read back from there.
 */
#include "framework/core/extends/TextureExtends.h"

#include <utility>

#include "platform/lang/Exceptions.h"
#include "platform/ui/rendering/Graphics.h"
#include "platform/ui/rendering/RenderTexture.h"

namespace Dravo::Utilities::Extends {

std::shared_ptr<ui::Texture2D> TextureExtends::ToTexture2D(std::shared_ptr<const ui::Texture> texture) {
    if (!texture) throw lang::NullReferenceException();
    // The size is read before the pointer is moved into Blit.
    const std::int32_t width = texture->width();
    const std::int32_t height = texture->height();
    auto result = std::make_shared<ui::Texture2D>(width, height, ui::TextureFormat::RGBA32, false);

    // Remembered before the blit, which may itself change the active target.
    const std::shared_ptr<ui::RenderTexture> previous = ui::RenderTexture::active();
    // One target per call; it goes with the call.
    auto copy = std::make_shared<ui::RenderTexture>(width, height, 32);
    ui::Graphics::Blit(std::move(texture), *copy);

    // ReadPixels reads from the active target, so the copy has to be active first.
    ui::RenderTexture::SetActive(copy);
    result->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    // Uploads the pixels just read, so that drawing with the result shows them too.
    result->Apply();

    ui::RenderTexture::SetActive(previous);
    return result;
}

}  // namespace Dravo::Utilities::Extends
