/*
 * Pins how hex text becomes a colour, with the receiver returned unchanged for text that does not
 * parse, and how one channel is replaced in a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/extends/ColorExtends.h"

namespace Dravo::Utilities::Extends {
namespace {

TEST(ColorExtends, RgbReadsTheHexFormsAndKeepsTheReceiverOtherwise) {
    const engine::Color fallback{0.1F, 0.2F, 0.3F, 0.4F};
    // Short forms double each digit: "f0a" reads as FF 00 AA, so blue is 170/255, and the fourth
    // digit 8 gives 88, or 136/255. Without alpha digits the alpha is 1. Five digits match none of
    // the accepted lengths.
    const std::vector<std::pair<std::string, engine::Color>> cases = {
        {"FF0000", {1, 0, 0, 1}},
        {"#00FF00", {0, 1, 0, 1}},
        {"#0000ff80", {0, 0, 1, 128.0F / 255.0F}},
        {"f0a", {1, 0, 170.0F / 255.0F, 1}},
        {"#F0A8", {1, 0, 170.0F / 255.0F, 136.0F / 255.0F}},
        {"", fallback},
        {"#", fallback},
        {"GG0000", fallback},
        {"#12345", fallback},
        {"12#3456", fallback},  // a '#' anywhere means no '#' is added
        {"red", fallback},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ColorExtends::Rgb(fallback, text), expected) << text;
}

TEST(ColorExtends, ChangeReplacesOneChannel) {
    const engine::Color c{0.1F, 0.2F, 0.3F, 0.4F};
    EXPECT_EQ(ColorExtends::ChangeR(c, 1), (engine::Color{1, 0.2F, 0.3F, 0.4F}));
    EXPECT_EQ(ColorExtends::ChangeG(c, 1), (engine::Color{0.1F, 1, 0.3F, 0.4F}));
    EXPECT_EQ(ColorExtends::ChangeB(c, 1), (engine::Color{0.1F, 0.2F, 1, 0.4F}));
    EXPECT_EQ(ColorExtends::ChangeA(c, 0), (engine::Color{0.1F, 0.2F, 0.3F, 0}));
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
