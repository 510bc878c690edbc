/*
 * Checks that a typed read gives null on an empty object or a wrong type, and that identity
 * follows copies but not equal contents made separately.
 */
#include "platform/lang/Object.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ObjectTest, CheckedCastAndIdentity) {
    lang::Object none;
    EXPECT_FALSE(none.HasValue());
    EXPECT_EQ(none.As<int>(), nullptr);

    auto text = lang::Object::Make(std::string("x"));
    ASSERT_NE(text.As<std::string>(), nullptr);
    EXPECT_EQ(*text.As<std::string>(), "x");
    EXPECT_EQ(text.As<int>(), nullptr);

    lang::Object copy = text;
    EXPECT_TRUE(copy.SameAs(text));
    EXPECT_FALSE(lang::Object::Make(std::string("x")).SameAs(text));
}

}  // namespace
