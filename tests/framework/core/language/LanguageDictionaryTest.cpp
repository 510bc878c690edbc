/*
 * Checks that entries are grouped by language code, that a code's entries stay in the order they
 * were added even with another code between them, and that an unknown code answers an empty list
 * rather than null.
 */
#include "framework/core/language/LanguageDictionary.h"

#include <gtest/gtest.h>

namespace Dravo::Language {
namespace {

TEST(LanguageDictionary, KeepsEachCodesEntriesInTheOrderAdded) {
    LanguageDictionary table;
    table.Add("ja", Language{"ja", Context{"はい"}});
    table.Add("en", Language{"en", Context{"Yes"}});
    table.Add("ja", Language{"ja", Context{"いいえ"}});

    const auto ja = table["ja"];
    ASSERT_EQ(ja->size(), 2u);
    EXPECT_EQ((*ja)[0].Context.Text, "はい");
    EXPECT_EQ((*ja)[1].Context.Text, "いいえ");
    ASSERT_EQ(table["en"]->size(), 1u);
    EXPECT_EQ((*table["en"])[0].LangCode, "en");
    EXPECT_TRUE(table["fr"]->empty());
}

}  // namespace
}  // namespace Dravo::Language
