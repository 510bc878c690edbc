/*
 * Checks the clip table's lookups by key, which search the effect and music lists separately, and
 * its Clone, which must copy the rows themselves and not just the pointers to them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/presentation/sound/ClipTableAsset.h"

namespace Dravo::Audio {
namespace {

std::shared_ptr<AudioInfo> Row(const char* key, const char* name) {
    auto row = std::make_shared<AudioInfo>();
    row->IdentifierKey = key;
    row->DisplayName = name;
    return row;
}

TEST(ClipTableAssetTest, LookupsFindTheFirstRowOfTheExactKey) {
    ClipTableAsset table;
    table.SeList = {Row("Ok", "first"), Row("Ok", "second"), Row("Cancel", "cancel")};
    table.BgmList = {Row("Home_Main", "home")};

    const auto [found, row] = table.GetSeAudioInfo("Ok");
    ASSERT_TRUE(found);
    EXPECT_EQ(row, table.SeList[0]);
    // The comparison is case sensitive, and a miss gives false together with a null row.
    EXPECT_EQ(table.GetSeAudioInfo("ok"), (ClipTableAsset::Lookup{false, nullptr}));
    // Each list is searched alone.
    EXPECT_FALSE(table.GetBgmAudioInfo("Ok").first);
    EXPECT_FALSE(table.GetSeAudioInfo("Home_Main").first);
    EXPECT_TRUE(table.GetBgmAudioInfo("Home_Main").first);
}

TEST(ClipTableAssetTest, ACloneHasRowsOfItsOwn) {
    ClipTableAsset table;
    table.SeList = {Row("Ok", "ok")};
    table.BgmList = {Row("Home_Main", "home")};
    const auto copy = table.Clone();
    ASSERT_EQ(copy->SeList.size(), 1u);
    ASSERT_EQ(copy->BgmList.size(), 1u);
    EXPECT_NE(copy->SeList[0], table.SeList[0]);
    EXPECT_EQ(copy->SeList[0]->DisplayName, "ok");
    // Writing to the copy proves the rows independent: its volume becomes 0.2 while the original
    // keeps the default 1.0.
    copy->SeList[0]->Volume = 0.2f;
    EXPECT_EQ(table.SeList[0]->Volume, 1.0f);
}

}  // namespace
}  // namespace Dravo::Audio
