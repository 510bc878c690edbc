#include <gtest/gtest.h>

#include <memory>

#include "framework/core/extends/TextureExtends.h"
#include "platform/lang/Exceptions.h"
#include "platform/ui/rendering/Graphics.h"
#include "platform/ui/rendering/RenderTexture.h"

namespace Dravo::Utilities::Extends {
namespace {

// A render target of 3 x 2 texels holding a gradient, drawn into it from a texture of its own.
std::shared_ptr<ui::RenderTexture> Drawn(ui::TextureFormat format) {
    auto picture = std::make_shared<ui::Texture2D>(3, 2, format, true);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture->SetPixel(x, y, {x / 2.0f, y * 0.5f, 0.2f, 0.5f});
    auto target = std::make_shared<ui::RenderTexture>(3, 2, 0, format);
    ui::Graphics::Blit(picture, *target);
    return target;
}

TEST(TextureExtends, ARenderTargetIsCopiedIntoANewReadableEightBitTexture) {
    for (const ui::TextureFormat format : {ui::TextureFormat::ARGB32, ui::TextureFormat::RGB24}) {
        const auto source = Drawn(format);
        const auto other = std::make_shared<ui::RenderTexture>(8, 8, 24);
        ui::RenderTexture::SetActive(other);

        const std::shared_ptr<ui::Texture2D> copy = TextureExtends::ToTexture2D(source);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->width(), 3);
        EXPECT_EQ(copy->height(), 2);
        EXPECT_EQ(copy->format(), ui::TextureFormat::RGBA32);
        EXPECT_EQ(copy->mipmapCount(), 1);
        EXPECT_TRUE(copy->isReadable());
        EXPECT_EQ(copy->applyCount(), 1);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(copy->GetPixel(x, y), source->Texel(x, y)) << x << ',' << y;
        // 8 bits a channel: 0.5 is held as 128 / 255; a source without alpha reads opaque.
        EXPECT_FLOAT_EQ(copy->GetPixel(1, 0).r, 128.0f / 255.0f);
        EXPECT_FLOAT_EQ(copy->GetPixel(1, 0).a, format == ui::TextureFormat::RGB24 ? 1.0f : 128.0f / 255.0f);

        EXPECT_EQ(ui::RenderTexture::active(), other);  // put back as it was
        EXPECT_EQ(source->blitCount(), 1);                // the source itself is only read
        ui::RenderTexture::SetActive(nullptr);
    }
}

TEST(TextureExtends, NoTextureIsAMissingObject) {
    EXPECT_THROW((void)TextureExtends::ToTexture2D(nullptr), lang::NullReferenceException);
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
