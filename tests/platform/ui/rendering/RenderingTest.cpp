/*
 * Checks that a blit is recorded on its target with a count, the source and the material's state
 * at the time, so a test can look at it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/rendering/Graphics.h"

namespace qx::testing {
namespace {

TEST(RenderingTest, ABlitRecordsItsSourceAndTheMaterialAsItStoodThen) {
    ui::Material material("Cutout");
    EXPECT_FALSE(material.HasProperty("_Range"));
    // A property that was never set reads as 0, so HasProperty is what tells it from a real 0.
    EXPECT_EQ(material.GetFloat("_Range"), 0);
    material.SetFloat("_Range", 0.25f);
    auto mask = std::make_shared<const ui::Texture>("FadeMask", 256, 256);
    material.SetTexture("_MaskTex", mask);
    ui::RenderTexture target("Mask", 750, 1334);

    ui::Graphics::Blit(mask, target, &material);
    // Changed after the blit on purpose: the target has to keep 0.25, which a mere pointer to the
    // material would not.
    material.SetFloat("_Range", 0.5f);
    EXPECT_EQ(target.blitCount(), 1);
    EXPECT_EQ(target.lastSource(), mask);
    ASSERT_TRUE(target.lastMaterial());
    EXPECT_EQ(target.lastMaterial()->GetFloat("_Range"), 0.25f);
    EXPECT_EQ(target.lastMaterial()->GetTexture("_MaskTex")->name(), "FadeMask");

    ui::Graphics::Blit(mask, target);
    EXPECT_EQ(target.blitCount(), 2);
    // A blit without a material clears the recorded one, so nothing is left over from the blit
    // before.
    EXPECT_FALSE(target.lastMaterial());
}

}  // namespace
}  // namespace qx::testing
