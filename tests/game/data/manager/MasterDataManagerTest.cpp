/*
 * Checks the holder of the master tables: what its lookups return and how its contents are
 * replaced. The master set is swapped as one object, while the gacha, exchange and exchange item
 * tables are set one by one. A null clears the master set or the gacha table, whereas a table
 * whose reading failed leaves the held one in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/manager/MasterDataManager.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::VxModule::Database {
namespace {

class MasterDataManagerTest : public Testing::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The repeats are deliberate. Character 1 and costume 5 each have two rows, and staff 4
        // has two rows for limit break 1 with another number between them, so a first match, a
        // filtered match and a full list give different results.
        SetMaster({
            {"Characters", {R"({"ID":1,"Name":"one"})", R"({"ID":1,"Name":"again"})"}},
            {"ScenarioLevels",
             {R"({"ID":11,"Chapter":1,"Episode":1})", R"({"ID":12,"Chapter":1,"Episode":2})"}},
            {"Avatars", {R"({"ID":5,"CharacterList":"2"})", R"({"ID":5,"CharacterList":"1,3"})"}},
            {"StaffLimitItems",
             {R"({"StaffID":4,"LimitBreakNum":1,"ItemID":10,"Value":1})",
              R"({"StaffID":4,"LimitBreakNum":2,"ItemID":11,"Value":1})",
              R"({"StaffID":4,"LimitBreakNum":1,"ItemID":12,"Value":3})",
              R"({"StaffID":5,"LimitBreakNum":1,"ItemID":13,"Value":1})"}},
        });
    }
};

TEST_F(MasterDataManagerTest, EveryTableStartsAbsent) {
    // SetUp has already filled the manager, so this test starts over and registers the template
    // again before the first lookup.
    Restart();
    DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
    EXPECT_EQ(Master().Data(), nullptr);
    EXPECT_EQ(Master().GachaData(), nullptr);
    EXPECT_EQ(Master().ExchangeData(), nullptr);
    EXPECT_EQ(Master().ExchangeItemData(), nullptr);
    EXPECT_EQ(Master().GetCharacterData(1), nullptr);
    EXPECT_TRUE(Master().GetStaffLimitItemDatas(4, 1).empty());
}

TEST_F(MasterDataManagerTest, TheMasterSetIsReplacedWhole) {
    const auto next = MasterSet({{"Characters", {R"({"ID":2})"}}});
    Master().SetMaster(next);
    EXPECT_EQ(Master().Data(), next);
    // Character 1 was only in the former set; finding it here would mean that the sets were
    // merged.
    EXPECT_EQ(Master().GetCharacterData(1), nullptr);
    EXPECT_NE(Master().GetCharacterData(2), nullptr);
    Master().SetMaster(nullptr);
    EXPECT_EQ(Master().Data(), nullptr);
}

TEST_F(MasterDataManagerTest, Lookups) {
    // Two rows share ID 1 and the earlier one wins, so the name is "one" and not "again".
    EXPECT_EQ(Master().GetCharacterData(1)->Name(), "one");
    EXPECT_EQ(Master().GetScenarioLevel(1, 2), 12);
    // The costume's first row the character may wear.
    ASSERT_NE(Master().GetAvatar(5, 3), nullptr);
    EXPECT_EQ(Master().GetAvatar(5, 3)->CharacterList(), "1,3");
    // Costume 5 exists, but neither "2" nor "1,3" names character 4. The lookup gives null and
    // does not fall back to the first row.
    EXPECT_EQ(Master().GetAvatar(5, 4), nullptr);

    // Staff and limit break number must both match, and table order is kept: items 10 and 12 pass,
    // item 11 belongs to break 2 and item 13 to staff 5.
    const HeldRows<StaffLimitItem> materials = Master().GetStaffLimitItemDatas(4, 1);
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->ItemID(), 10);
    EXPECT_EQ(materials[1]->ItemID(), 12);
}

TEST_F(MasterDataManagerTest, AMissingStoryStepIsZeroAndLogged) {
    EXPECT_EQ(Master().GetScenarioLevel(3, 1), 0);
    EXPECT_TRUE(LogContains("MasterDataManager: no story step of chapter 3, episode 1"));
}

TEST_F(MasterDataManagerTest, GachaAndExchangeTablesKeepTheHeldOneOverAnUnreadableOne) {
    const auto gachas = Collection<GachaData>({});
    const auto exchanges = Collection<ExchangeData>({});
    const auto lines = Collection<ExchangeItemData>({});
    Master().SetGachaData(gachas);
    Master().SetExchangeData(exchanges);
    Master().SetExchangeItemData(lines);

    Master().SetGachaData(Unreadable<GachaData>());
    Master().SetExchangeData(Unreadable<ExchangeData>());
    Master().SetExchangeItemData(Unreadable<ExchangeItemData>());
    EXPECT_EQ(Master().GachaData(), gachas);
    EXPECT_EQ(Master().ExchangeData(), exchanges);
    EXPECT_EQ(Master().ExchangeItemData(), lines);
    EXPECT_TRUE(LogContains("MasterDataManager: GachaData could not be read; the held one is kept"));

    // A null pointer is a plain request to clear, unlike a table object whose reading failed.
    Master().SetGachaData(nullptr);
    EXPECT_EQ(Master().GachaData(), nullptr);
}

}  // namespace
}  // namespace Selvora::VxModule::Database
