/*
 * Checks the test of a single layer bit in a 32-bit mask, including layers outside 0 to 31.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/core/extends/LayerMaskExtends.h"

namespace Dravo::Utilities::Extends {
namespace {

TEST(LayerMaskExtends, ContainsTestsTheLayersBitModulo32) {
    const std::int32_t mask = (1 << 0) | (1 << 5);
    // Bit 31 is the sign bit, hence the unsigned literal and the cast.
    const std::int32_t top = static_cast<std::int32_t>(0x80000000U);
    struct Case {
        std::int32_t mask;
        std::int32_t layer;
        bool expected;
    };
    // The layer wraps: 37 tests bit 5, 32 tests bit 0 and -1 tests bit 31.
    const Case cases[] = {
        {mask, 5, true},  {mask, 4, false}, {mask, 0, true}, {mask, 37, true},
        {mask, 32, true}, {0, 0, false},    {top, 31, true}, {top, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerMaskExtends::Contains(c.mask, c.layer), c.expected) << c.mask << " " << c.layer;
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
