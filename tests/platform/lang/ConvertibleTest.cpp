/*
 * Checks that equality needs the same stored type as well as the same value, with no numeric
 * conversion between the two sides.
 */
#include <gtest/gtest.h>

#include "platform/lang/Convertible.h"

namespace {

enum class Colour { Red, Green };
enum class Shape { Round, Square };

TEST(ConvertibleTest, EqualOnlyForTheSameTypeAndValue) {
    using lang::Convertible;
    struct Case {
        Convertible a;
        Convertible b;
        bool equal;
    };
    // Green is 1, and Red and Round are both 0, so only the type separates those pairs. Plain C++
    // would call 4294967295U and -1 equal.
    const Case cases[] = {
        {1, 1, true},
        {1, 2, false},
        {1, 1L, false},
        {1, Colour::Green, false},
        {Colour::Green, Colour::Green, true},
        {Colour::Red, Shape::Round, false},
        {2.5, 2.5, true},
        {2.5, 2.5F, false},
        {4294967295U, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.Type().name() << " " << c.b.Type().name();
}

}  // namespace
