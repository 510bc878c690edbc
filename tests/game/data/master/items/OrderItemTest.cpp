#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/OrderItem.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

class OrderItemTest : public qx::testing::EngineTest {};

// Pieces that are not numbers are left out, so garbage or an empty list never offers an order in
// chapter 0.
TEST_F(OrderItemTest, ReleasesHoldsTheChapterNumbersOfTheList) {
    using V = std::vector<std::int32_t>;
    struct Case {
        const char* releases;
        V expected;
    };
    for (const Case& c :
         std::vector<Case>{{"1,,3", {1, 3}}, {"2", {2}}, {"", {}}, {"x,4", {4}}, {"0,1", {0, 1}}}) {
        JsonNode node = JsonNode::Parse(
            std::string(R"({"ID":1,"Name":"n","IconName":"i","Value":1,"UpPoint":1,"Releases":")") +
            c.releases + R"(","ImageName":"m"})");
        const OrderItem order(node);
        ASSERT_TRUE(order.Releases()) << c.releases;
        EXPECT_EQ(*order.Releases(), c.expected) << c.releases;
        EXPECT_EQ(order.ImageName(), "m");
    }
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace Selvora::VxModule::Database
