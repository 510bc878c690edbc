/*
 * Checks how an avatar row's comma-separated CharacterList is split into pieces and searched for a
 * character id. Both tests build the row through one helper, so only the list differs between
 * cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/Avatar.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

// Rows built from partial fixtures log their missing keys; the harness keeps that off the console.
class AvatarTest : public qx::testing::EngineTest {};

// listJson is raw JSON, so a text needs its own quotes and null gives an absent list.
Avatar WithCharacterList(const char* listJson) {
    JsonNode node =
        JsonNode::Parse(std::string(R"({"ID":1,"AvatarType":1,"CharacterList":)") + listJson + "}");
    return Avatar(node);
}

// An id matches a whole piece by its number: 13 does not match 3, spaces around 2 are ignored, and
// an empty or null list matches nothing.
TEST_F(AvatarTest, CheckCharacterMatchesOnlyWholeIdsOfTheList) {
    struct Case {
        const char* list;
        std::int32_t character;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{R"("1,3")", 3, true},
                                           {R"("3")", 3, true},
                                           {R"("1,,3")", 3, true},
                                           {R"("13")", 3, false},
                                           {R"("")", 3, false},
                                           {"null", 3, false},
                                           {R"(" 2 ,4")", 2, true},
                                           // A piece that is no number must not stand for id 0.
                                           {R"("a,3")", 0, false},
                                           {R"(",")", 0, false}}) {
        EXPECT_EQ(WithCharacterList(c.list).CheckCharacter(c.character), c.expected)
            << c.list << " " << c.character;
    }
}

TEST_F(AvatarTest, CharactersDropsEmptyPieces) {
    // The gap between the commas and the one after the last comma both vanish, leaving 1 and 3 in
    // list order.
    EXPECT_EQ(WithCharacterList(R"("1,,3,")").Characters(), (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(WithCharacterList("null").Characters().empty());
}

}  // namespace
}  // namespace Selvora::VxModule::Database
