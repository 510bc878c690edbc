/*
 * Checks the one-line text form of key-value sequences, which may be maps or plain vectors of
 * pairs.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/extends/DictionaryExtentions.h"

namespace Dravo::Utilities::Extends {
namespace {

TEST(DictionaryExtentions, ToStringKeyValueWritesEntriesInEnumerationOrder) {
    EXPECT_EQ(DictionaryExtentions::ToStringKeyValue(std::map<int, char>{{1, 'a'}, {2, 'b'}}), "{1=a,2=b}");
    EXPECT_EQ(DictionaryExtentions::ToStringKeyValue(std::map<std::string, std::string>{}), "{}");

    // A missing value and an empty key are both written as nothing, so the text cannot tell
    // missing from empty. Order follows the vector, unsorted.
    const std::vector<std::pair<std::string, std::optional<std::string>>> inputs{
        {"name", "Mio"}, {"mail", std::nullopt}, {"", "x"}};
    EXPECT_EQ(DictionaryExtentions::ToStringKeyValue(inputs), "{name=Mio,mail=,=x}");

    // Booleans are written capitalised, and a null C string counts as empty text.
    const std::vector<std::pair<const char*, bool>> flags{{"on", true}, {nullptr, false}};
    EXPECT_EQ(DictionaryExtentions::ToStringKeyValue(flags), "{on=True,=False}");
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
