/*
 * Feeds sample texts to TryParseHtmlString and compares each result exactly with the expected
 * colour, or with an empty optional for text that must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/engine/math/ColorUtility.h"

namespace {

TEST(ColorUtilityTest, ReadsTheFourHtmlFormsAndRefusesTheRest) {
    struct Case {
        std::string_view text;
        std::optional<engine::Color> color;
    };
    const float g = 0x8A / 255.0f;
    const Case cases[] = {
        {"#8A8A8AFF", engine::Color{g, g, g, 1}},
        {"#8a8a8a80", engine::Color{g, g, g, 0x80 / 255.0f}},
        {"#8A8A8A", engine::Color{g, g, g, 1}},
        {"#F00", engine::Color{1, 0, 0, 1}},
        {"#F008", engine::Color{1, 0, 0, 0x88 / 255.0f}},
        {"8A8A8A", std::nullopt},
        {"#8A8A8G", std::nullopt},
        {"#8A8A8", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    // The floats are compared exactly, so a channel must equal byte / 255.0f. The last digit of
    // #F008 doubles to 0x88, which gives 136 / 255.
    for (const Case& c : cases) EXPECT_EQ(engine::ColorUtility::TryParseHtmlString(c.text), c.color) << c.text;
}

}  // namespace
