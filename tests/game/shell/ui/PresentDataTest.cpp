/*
 * Checks that a default-made entry has an empty Title, and that a brace-initialised string lands
 * in that field.
 */
#include "game/shell/ui/PresentData.h"

#include <gtest/gtest.h>

namespace Selvora::Scripts::Ui {
namespace {

TEST(PresentData, AnEntryStartsWithoutATitle) {
    const PresentData entry;
    EXPECT_FALSE(entry.Title.has_value());
    const PresentData titled{"Flowers"};
    EXPECT_EQ(titled.Title, "Flowers");
}

}  // namespace
}  // namespace Selvora::Scripts::Ui
