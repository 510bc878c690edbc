/*
 * Parses small JSON rows and checks the colour that each row's HtmlColor text turns into, channel
 * by channel. Three, four, six or eight hex digits are accepted, while null, empty text, a leading
 * #, a non-hex digit or seven digits give the clear colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/characters/Character.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

// Rows built from partial fixtures log their missing keys; the harness keeps that off the console.
class CharacterTest : public qx::testing::EngineTest {};

TEST_F(CharacterTest, ThemeColorReadsTheHtmlFormsAndIsTransparentOtherwise) {
    struct Case {
        const char* htmlColor;  // JSON value
        engine::Color expected;
    };
    // Hex 88 is 8 * 16 + 8 = 136, so green is 136 / 255, about 0.533. The short form f80 doubles
    // each digit to ff, 88 and 00, which is why it must equal the long form.
    const engine::Color orange{1.0f, 136.0f / 255.0f, 0.0f, 1.0f};
    for (const Case& c : std::vector<Case>{{R"("ff8800")", orange},
                                           {R"("FF8800")", orange},
                                           {R"("f80")", orange},
                                           {R"("f80f")", orange},
                                           {R"("ff880080")", {1.0f, 136.0f / 255.0f, 0.0f, 128.0f / 255.0f}},
                                           {"null", engine::Color::clear()},
                                           {R"("")", engine::Color::clear()},
                                           {R"("#ff8800")", engine::Color::clear()},
                                           {R"("ff88zz")", engine::Color::clear()},
                                           {R"("ff88001")", engine::Color::clear()}}) {
        // The case text goes in as it stands, so each case brings its own quotes and null stays a
        // JSON null.
        JsonNode node = JsonNode::Parse(std::string(R"({"ID":1,"HtmlColor":)") + c.htmlColor + "}");
        const engine::Color color = Character(node).ThemeColor();
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.htmlColor;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.htmlColor;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.htmlColor;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.htmlColor;
    }
    EXPECT_NEAR(orange.g, 0.53f, 0.005f);
}

}  // namespace
}  // namespace Selvora::VxModule::Database
