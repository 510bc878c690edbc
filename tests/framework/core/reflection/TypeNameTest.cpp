/*
 * Checks the naming side of reflection: a type's name comes out bare, with no namespace, enclosing
 * class or template arguments, and an enum value keeps its type, number and name once wrapped.
 * EnumEntries supplies the names for Color.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "framework/core/reflection/EnumValue.h"
#include "framework/core/reflection/TypeName.h"

namespace Sample::Inner {
struct SceneFlow {
    struct Nested {};
};
template <class T>
struct Holder {};
enum class Color { Red = 1, Blue = 4 };
// Shares its number and its enumerator's name with Color, so only the type can make As<Shade> come
// back empty.
enum class Shade { Blue = 4 };
constexpr std::array<Dravo::EnumEntry<Color>, 2> EnumEntries(Color) {
    return {{{Color::Red, "Red"}, {Color::Blue, "Blue"}}};
}
}  // namespace Sample::Inner

namespace {

struct Local {};

// The virtual function makes typeid(base) report the object's own type; without it the name would
// be "Base".
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(TypeNameTest, IsTheClassNameAsWritten) {
    EXPECT_EQ(Dravo::TypeName<Sample::Inner::SceneFlow>(), "SceneFlow");
    EXPECT_EQ(Dravo::TypeName<Sample::Inner::SceneFlow::Nested>(), "Nested");
    EXPECT_EQ((Dravo::TypeName<Sample::Inner::Holder<std::map<int, Local>>>()), "Holder");
    EXPECT_EQ(Dravo::TypeName<Local>(), "Local");
    const Derived derived;
    const Base& base = derived;
    EXPECT_EQ(Dravo::TypeName(typeid(base)), "Derived");
}

TEST(EnumValueTest, CarriesTypeNumberAndName) {
    using Sample::Inner::Color;
    const auto blue = Dravo::EnumValue::Of(Color::Blue);
    EXPECT_EQ(blue.Name(), "Blue");
    EXPECT_EQ(blue.Number(), 4);
    EXPECT_EQ(blue.As<Color>(), Color::Blue);
    EXPECT_EQ(blue.As<Sample::Inner::Shade>(), std::nullopt);
    EXPECT_EQ(blue, Dravo::EnumValue::Of(Color::Blue));
    EXPECT_FALSE(blue == Dravo::EnumValue::Of(Color::Red));
    // No entry has the number 9, so the digits stand in for a name.
    EXPECT_EQ(Dravo::EnumName(static_cast<Color>(9)), "9");
    EXPECT_FALSE(Dravo::EnumValue().HasValue());
}

}  // namespace
