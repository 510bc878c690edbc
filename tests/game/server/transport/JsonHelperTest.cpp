/*
 * Checks that JsonHelper writes a vector of rows as compact JSON text and reads the same rows
 * back. The row type supplies both directions through Boost.JSON's tag_invoke overloads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/server/network/JsonHelper.h"

namespace {

struct Consign {
    int staff_id = 0;
    std::string label;
};

// The order of this list is the field order in the text, which the test compares exactly.
void tag_invoke(const boost::json::value_from_tag&, boost::json::value& out, const Consign& row) {
    out = {{"staff_id", row.staff_id}, {"label", row.label}};
}
Consign tag_invoke(const boost::json::value_to_tag<Consign>&, const boost::json::value& in) {
    const auto& object = in.as_object();
    return {static_cast<int>(object.at("staff_id").as_int64()), std::string(object.at("label").as_string())};
}

using Selvora::VxModule::Network::JsonHelper;

TEST(JsonHelperTest, ACompactArrayWithFieldsInDeclarationOrderAndBack) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Consign>{}), "[]");
    // The quotes in the second label make the round trip cover escaping.
    const std::vector<Consign> rows{{3, "a"}, {12, "b \"q\""}};
    const std::string text = JsonHelper::ToJson(rows);
    EXPECT_EQ(text, R"([{"staff_id":3,"label":"a"},{"staff_id":12,"label":"b \"q\""}])");
    const auto back = JsonHelper::ListFromJson<Consign>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].staff_id, 12);
    EXPECT_EQ(back[1].label, "b \"q\"");
}

}  // namespace
