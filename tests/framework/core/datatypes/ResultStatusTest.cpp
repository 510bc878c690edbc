/*
 * Checks that a status begins at None with the owner it was built with, and that later changes to
 * either show through its interface.
 */
#include "framework/core/datatypes/ResultStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace Dravo::Utilities {
namespace {

using Status = IResultStatus::Status;

TEST(ResultStatus, StartsAtNoneAndReadsWhatWasSetThroughItsInterface) {
    const lang::Object first = lang::Object::Make(std::string("first"));
    ResultStatus status(first);
    // One reference serves for the whole test, so the setters must change this same object for the
    // later reads to pass.
    const IResultStatus& seen = status;
    EXPECT_EQ(seen.GetStatus(), Status::None);
    EXPECT_TRUE(seen.Owner().SameAs(first));

    status.SetStatus(Status::Failed);
    const lang::Object second = lang::Object::Make(std::string("second"));
    status.SetOwner(second);
    EXPECT_EQ(seen.GetStatus(), Status::Failed);
    EXPECT_TRUE(seen.Owner().SameAs(second));
}

// The enumeration's numbers are fixed: None 0, Processing 1, Ok 2, Failed 3.
static_assert(static_cast<int>(Status::None) == 0 && static_cast<int>(Status::Processing) == 1 &&
              static_cast<int>(Status::Ok) == 2 && static_cast<int>(Status::Failed) == 3);

}  // namespace
}  // namespace Dravo::Utilities
