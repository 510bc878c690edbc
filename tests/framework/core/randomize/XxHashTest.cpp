/*
 * Pins the hash of two input pairs, so changed arithmetic is likely to show.
 */
#include <gtest/gtest.h>

#include "framework/core/randomize/XxHash.h"

namespace Dravo::Utilities {
namespace {

TEST(XxHash, GivesThePublishedPrimesResults) {
    EXPECT_EQ(XxHash::GetHash(0, 0), 148298089);
    EXPECT_EQ(XxHash::GetHash(1, 0), -205818221);
}

}  // namespace
}  // namespace Dravo::Utilities
