// A text read into the record's own field gives the same value and the same failure as the text
// read that returns it, and a failed read leaves the field as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

// The read's outcome: the text, "absent", or the name of what it raised.
template <typename Read>
std::string Outcome(Read&& read) {
    try {
        const std::optional<std::string> text = read();
        return text ? "'" + *text + "'" : "absent";
    } catch (const std::exception& failure) {
        return typeid(failure).name();
    }
}

TEST(RecordReadingTextInField, ReadsAsTheTextReadAndKeepsTheFieldOnFailure) {
    const std::string longText = "a text well past the short-string size, with \\u00e9 and \\\"quotes\\\"";
    const std::vector<std::string> rows = {
        R"({})",
        R"({"k":null})",
        R"({"k":""})",
        R"({"k":"short"})",
        R"({"k":"exactly15bytes!"})",
        R"({"k":"exactly16bytes!!"})",
        R"({"k":"水無瀬 あおい"})",
        "{\"k\":\"" + longText + "\"}",
        R"({"a":1,"b":"x","k":"after others"})",
        R"({"k":0})",
        R"({"k":1.5})",
        R"({"k":true})",
        R"({"k":{}})",
        R"({"k":[]})",
        R"(["k"])",
        R"("k")",
    };
    for (const std::string& text : rows) {
        const JsonNode row = JsonNode::Parse(text);
        ASSERT_FALSE(row.IsNull()) << text;
        const std::string expected = Outcome([&] { return RecordReading::Text(row, "k"); });
        std::optional<std::string> field = std::string("before");
        const std::string got = Outcome([&] {
            RecordReading::Text(row, "k", field);
            return field;
        });
        EXPECT_EQ(got, expected) << text;
        const bool failed = expected.front() != '\'' && expected != "absent";
        if (failed) {
            EXPECT_EQ(field, std::optional<std::string>("before")) << text;
        }
    }
    // A node holding nothing fails as the record read does.
    std::optional<std::string> field;
    EXPECT_EQ(Outcome([&] {
                  RecordReading::Text(JsonNode(), "k", field);
                  return field;
              }),
              Outcome([] { return RecordReading::Text(JsonNode(), "k"); }));
}

}  // namespace
}  // namespace Selvora::VxModule::Database
