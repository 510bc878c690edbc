/*
 * Checks the default values of a plain transform and that its position, scale and angles are
 * stored separately.
 */
#include "framework/core/objects/SimpleTransform.h"

#include <gtest/gtest.h>

namespace Dravo::Utilities {
namespace {

TEST(SimpleTransform, StartsAsTheIdentityAndKeepsEachValueApart) {
    SimpleTransform transform;
    EXPECT_EQ(transform.Position(), engine::Vector3::zero());
    EXPECT_EQ(transform.LocalSccale(), engine::Vector3::one());
    EXPECT_EQ(transform.EulerAngles(), engine::Vector3::zero());

    transform.SetPosition({1, 2, 3});
    transform.SetLocalSccale({4, 5, 6});
    transform.SetEulerAngles({0, 90, 180});
    // Reading back after all three are set, with different numbers in each, would show one setter
    // overwriting another's value.
    EXPECT_EQ(transform.Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(transform.LocalSccale(), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(transform.EulerAngles(), (engine::Vector3{0, 90, 180}));
}

}  // namespace
}  // namespace Dravo::Utilities
