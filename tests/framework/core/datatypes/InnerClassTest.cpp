#include "framework/core/datatypes/InnerClass.h"

#include <gtest/gtest.h>

namespace Dravo::Utilities {
namespace {

struct Counter {
    int value = 0;
};

// A helper that works on its owner's state without owning it.
struct Incrementer : InnerClass<Counter> {
    explicit Incrementer(Counter* owner) : InnerClass(owner) {}
    void Run() const { ++Owner()->value; }
};

TEST(InnerClass, ReachesTheOwnerItWasGiven) {
    Counter counter;
    {
        const Incrementer helper(&counter);
        EXPECT_EQ(helper.Owner(), &counter);
        helper.Run();
        helper.Run();
    }
    EXPECT_EQ(counter.value, 2);
}

}  // namespace
}  // namespace Dravo::Utilities
