/*
 * Checks sprite lookup against an atlas registered in the engine's resources: a sheet is loaded by
 * path, then one sprite is picked from the loaded list by name, by position or at random. Both
 * tests register their atlas before they ask for its path. Picks are compared with the list's own
 * entries, so the same pointer has to come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/texture/MultipleSpriter.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Texture {
namespace {

class MultipleSpriterTest : public qx::testing::EngineTest {};

std::vector<std::string> Names(const std::vector<MultipleSpriter::SpritePtr>& sprites) {
    std::vector<std::string> names;
    for (const auto& sprite : sprites) names.push_back(sprite->name);
    return names;
}

TEST_F(MultipleSpriterTest, PicksSpritesOfASheetByNameAndPosition) {
    engine::Resources::Current().RegisterSpriteAtlas("Sprites/Boxes", {"red", "blue", "red_open"});
    const MultipleSpriter spriter;
    const auto sprites = spriter.GetSprite("Sprites/Boxes");
    EXPECT_EQ(Names(sprites), (std::vector<std::string>{"red", "blue", "red_open"}));
    EXPECT_TRUE(spriter.GetSprite("Sprites/Missing").empty());

    EXPECT_EQ(spriter.EqualSprite(sprites, "red"), sprites[0]);
    EXPECT_EQ(spriter.EqualSprite(sprites, "Red"), nullptr);
    EXPECT_EQ(spriter.AtIndex(sprites, 2), sprites[2]);
    // Three entries make 3 one past the end, which gives null, while a negative index throws.
    EXPECT_EQ(spriter.AtIndex(sprites, 3), nullptr);
    EXPECT_THROW(spriter.AtIndex(sprites, -1), lang::IndexOutOfRangeException);
}

TEST_F(MultipleSpriterTest, RandomSpriteDrawsWithTheEnginesGenerator) {
    engine::Resources::Current().RegisterSpriteAtlas("Sprites/One", {"only"});
    const MultipleSpriter spriter;
    const auto one = spriter.GetSprite("Sprites/One");
    EXPECT_EQ(spriter.RandomSprite(one), one[0]);
    // No list gives null, but an empty list throws.
    EXPECT_EQ(spriter.RandomSprite(nullptr), nullptr);
    EXPECT_THROW(spriter.RandomSprite(std::vector<MultipleSpriter::SpritePtr>{}),
                 lang::IndexOutOfRangeException);
}

}  // namespace
}  // namespace Dravo::Utilities::Texture
