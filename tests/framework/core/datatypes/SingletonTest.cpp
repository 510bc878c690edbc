/*
 * Checks that asking through the base template and through the derived class reaches one object,
 * and that Init ran just once over both calls.
 */
#include <gtest/gtest.h>

#include "framework/core/datatypes/Singleton.h"

namespace Dravo::Utilities {
namespace {

class Counted : public Singleton<Counted> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

TEST(Singleton, OneInstanceMadeOnFirstUseAndInitialisedOnce) {
    Counted& first = Singleton<Counted>::Instance();
    Counted& second = Counted::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.inits, 1);
}

}  // namespace
}  // namespace Dravo::Utilities
