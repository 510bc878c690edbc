/*
 * Exercises the static lookups of NuvelaData against a small master and player collections built
 * from JSON. The fixture fills the master before each test, and the tests then store player data
 * through User() or swap the master with SetMaster. Lookups go to whatever the holders have at
 * that moment, give the first match in table order, and return null or an empty list when nothing
 * fits. The later tests check that rows already handed out survive such a swap and that a missing
 * master or missing holders are told apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DB.h"
#include "platform/lang/Exceptions.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::Scripts::Utility {
namespace {

namespace Db = VxModule::Database;
namespace Users = VxModule::Database::Users;

// Reduces a result to its IDs in the order returned, so that one comparison checks both the choice
// of rows and their order.
template <class Row>
std::vector<std::int32_t> Ids(const NuvelaData::Rows<Row>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->ID());
    return ids;
}

// The rows are chosen so that a wrong key or a wrong pick shows: character 2 appears twice, two
// items share type 9, and IDs differ from the foreign keys beside them. Changing a row here
// affects many tests below.
class NuvelaDataTest : public Testing::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        SetMaster({
            {"Characters",
             {R"({"ID":1,"Spell":"mito"})", R"({"ID":2,"Spell":"first"})", R"({"ID":2,"Spell":"second"})"}},
            {"CharacterDetails", {R"({"ID":1,"CharacterID":2})"}},
            {"ItemTypes", {R"({"ID":5,"Name":"Money"})", R"({"ID":9,"Name":"GachaTicket"})"}},
            {"Items",
             {R"({"ID":100,"ItemTypeID":5})", R"({"ID":101,"ItemTypeID":9})",
              R"({"ID":102,"ItemTypeID":9})"}},
            {"Dias", {R"({"ID":1,"Identifier":"pack.small"})", R"({"ID":2,"Identifier":"pack.large"})"}},
            {"ScenarioLevels",
             {R"({"ID":11,"Chapter":1,"Episode":1})", R"({"ID":21,"Chapter":2,"Episode":1})"}},
            {"OrderItems",
             {R"({"ID":1,"Releases":"1,2"})", R"({"ID":2,"Releases":"2"})", R"({"ID":3,"Releases":"1"})"}},
            {"Episodes",
             {R"({"ID":7,"CharacterID":1,"Chapter":1,"Episode":1})",
              R"({"ID":8,"CharacterID":2,"Chapter":1,"Episode":1})"}},
            {"Avatars",
             {R"({"ID":1,"AvatarType":2,"ShopFlg":1,"CharacterList":"1,2"})",
              R"({"ID":2,"AvatarType":3,"ShopFlg":1,"CharacterList":"1"})",
              R"({"ID":3,"AvatarType":2,"ShopFlg":0,"CharacterList":"1"})",
              R"({"ID":4,"AvatarType":2,"ShopFlg":1,"CharacterList":"2"})"}},
            {"StillVoiceSettings",
             {R"({"ID":1,"CategoryID":1,"CharacterID":1,"ScenarioLevelID":11})",
              R"({"ID":2,"CategoryID":2,"CharacterID":1,"ScenarioLevelID":11})",
              R"({"ID":3,"CategoryID":1,"CharacterID":2,"ScenarioLevelID":11})",
              R"({"ID":4,"CategoryID":5,"CharacterID":1})"}},
            {"StaffLevels", {R"({"ID":1,"Level":1,"Rare":2})", R"({"ID":2,"Level":2,"Rare":1})"}},
        });
    }
};

TEST_F(NuvelaDataTest, TheFacadeReachesTheDataManagersHolders) {
    Db::DB& db = Dravo::Di::DiExtends::GetManager<Db::DB>(nullptr);
    ASSERT_TRUE(db.Database().has_value());
    // Addresses are compared, since the facade must hand out the data manager's own holders; a
    // copy would miss later stores.
    EXPECT_EQ(&NuvelaData::UserDataManager(), &db.Database()->User());
    EXPECT_EQ(&NuvelaData::MasterDataManager(), &db.Database()->Master());
    EXPECT_NE(NuvelaData::Instance(), nullptr);
}

TEST_F(NuvelaDataTest, FirstMatchInTableOrder) {
    ASSERT_NE(NuvelaData::MasterCharacterData(2), nullptr);
    EXPECT_EQ(NuvelaData::MasterCharacterData(2)->Spell(), "first");
    EXPECT_EQ(NuvelaData::MasterCharacterData(3), nullptr);
    // The argument is the character's ID, not the row's own: the detail with ID 1 belongs to
    // character 2.
    EXPECT_EQ(NuvelaData::MasterCharacterDetail(2)->ID(), 1);
    // Level comes first, then rarity. Read the other way round, (2, 1) would find row 1, which has
    // level 1 and rarity 2.
    EXPECT_EQ(NuvelaData::MasterStaffLevelData(2, 1)->ID(), 2);
    // Both keys must match in the same row: level 1 exists and rarity 1 exists, but not together.
    EXPECT_EQ(NuvelaData::MasterStaffLevelData(1, 1), nullptr);
    EXPECT_EQ(NuvelaData::MasterDiaItemData("pack.large")->ID(), 2);
    EXPECT_EQ(NuvelaData::MasterDiaItemData("PACK.LARGE"), nullptr);  // texts compare exactly
    // The character is the last argument. Episodes 7 and 8 share chapter 1 and episode 1, so only
    // the character tells them apart.
    EXPECT_EQ(NuvelaData::MasterEpisodeData(1, 1, 2)->ID(), 8);
    EXPECT_EQ(NuvelaData::MasterEpisodeData(1, 2, 2), nullptr);
}

TEST_F(NuvelaDataTest, ItemsByTypeName) {
    EXPECT_EQ(NuvelaData::MasterItemTypeData("GachaTicket")->ID(), 9);
    // The name leads to type 9 and the type to its first item, so 101 is found and 102, of the
    // same type, is not.
    EXPECT_EQ(NuvelaData::MasterItemData("GachaTicket")->ID(), 101);
    EXPECT_EQ(NuvelaData::MasterItemData(*NuvelaData::MasterItemTypeData("Money"))->ID(), 100);
    EXPECT_EQ(NuvelaData::MasterItemData(102)->ItemTypeID(), 9);
    EXPECT_EQ(NuvelaData::MasterItemData("Charm"), nullptr);

    EXPECT_EQ(NuvelaData::UserItemData("GachaTicket"), nullptr);  // before the first download
    // Item 102 is stored first on purpose. The lookup settles on master item 101 and then searches
    // for that ID, so it gives 4; taking the first held item of type 9 would give 1.
    User().SetUserItemData(
        Collection<Users::UserItemData>({R"({"ItemID":102,"Value":1})", R"({"ItemID":101,"Value":4})"}));
    EXPECT_EQ(NuvelaData::UserItemData("GachaTicket")->Value(), 4);
    EXPECT_EQ(NuvelaData::UserItemData(100), nullptr);  // downloaded, not held
    // No item type has this name, so the search ends in the master and null comes back instead of
    // an error.
    EXPECT_EQ(NuvelaData::UserItemData("Charm"), nullptr);
}

TEST_F(NuvelaDataTest, ListLookups) {
    // Releases is a list of chapters. Order 1 has "1,2" and order 3 has "1", so both match chapter
    // 1; order 2 has only "2".
    EXPECT_EQ(Ids(NuvelaData::MasterOrders(1)), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(NuvelaData::MasterOrders(3).empty());

    // Character, type and shop flag must all fit. For character 1, avatar 3 drops out as its
    // ShopFlg is 0 and avatar 4 as its list names only character 2.
    EXPECT_EQ(Ids(NuvelaData::MasterShopAvatars(1, {2, 3})), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Ids(NuvelaData::MasterShopAvatars(2, {2})), (std::vector<std::int32_t>{1, 4}));
    // An empty list of types matches nothing; it does not mean all types.
    EXPECT_TRUE(NuvelaData::MasterShopAvatars(1, {}).empty());

    // The story step's list takes category 1 only; the character's list takes every category.
    EXPECT_EQ(Ids(NuvelaData::StillVoiceSettings(11, 1)), (std::vector<std::int32_t>{1}));
    // Row 4 has no ScenarioLevelID and is still listed, as this lookup goes by the character
    // alone.
    EXPECT_EQ(Ids(NuvelaData::StillVoiceCharacterData(1)), (std::vector<std::int32_t>{1, 2, 4}));
}

TEST_F(NuvelaDataTest, WorkRecordsByTheirOwnIdOrByTheWork) {
    // ID and WorkID are crossed between the two rows, so a lookup by the wrong key would give the
    // other row's count: 1 means 5 as an ID and 6 as a WorkID.
    User().SetUserWorkData(Collection<Users::UserWorkData>(
        {R"({"ID":1,"WorkID":2,"ReleaseCount":5})", R"({"ID":2,"WorkID":1,"ReleaseCount":6})"}));
    EXPECT_EQ(NuvelaData::UserWorkDataFromID(1)->ReleaseCount(), 5);
    EXPECT_EQ(NuvelaData::UserWorkDataFromWorkID(1)->ReleaseCount(), 6);
    EXPECT_EQ(NuvelaData::UserWorkDataFromID(3), nullptr);
}

TEST_F(NuvelaDataTest, PlayerLookupsOverEachCollection) {
    User().SetUserProssessionAvatarData(
        Collection<Users::UserProssessionAvatarData>({R"({"AvatarID":4,"Value":1})"}));
    User().SetUserCharacterAvatarData(
        Collection<Users::UserCharacterAvatarData>({R"({"AvatarID":5,"Value":2})"}));
    User().SetUserBillingEpisodeData(
        Collection<Users::UserBillingEpisodeData>({R"({"ID":1,"BillingEpisodeID":6})"}));
    User().SetUserStillVoiceData(
        Collection<Users::UserStillVoiceData>({R"({"ID":1,"StillVoiceSettingID":7})"}));
    // Coins are found by GachaTypeID, not by the row's ID, which is why the two differ here.
    User().SetUserExCoinData(Collection<Users::UserExCoinData>({R"({"ID":1,"GachaTypeID":8,"Value":30})"}));
    User().SetUserAdData(Collection<Users::UserAdData>({R"({"AdSettingID":3})", R"({"AdSettingID":7})"}));
    User().SetUserStaffData(Collection<Users::UserStaffData>({R"({"StaffID":9,"Level":3})"}));

    EXPECT_EQ(NuvelaData::UserProssessionAvatarData(4)->Value(), 1);
    EXPECT_EQ(NuvelaData::UserCharacterAvatarData(5)->Value(), 2);
    EXPECT_EQ(NuvelaData::UserBillingEpisodeData(6)->ID(), 1);
    EXPECT_EQ(NuvelaData::UserStillVoiceData(7)->ID(), 1);
    EXPECT_EQ(NuvelaData::UserExCoinData(8)->Value(), 30);
    // The category stands for a setting ID: Gacha finds the row with 7, while Tap matches neither
    // 3 nor 7.
    EXPECT_EQ(NuvelaData::UserAdSetting(Settings::AdCategory::Gacha)->AdSettingId(), 7);
    EXPECT_EQ(NuvelaData::UserAdSetting(Settings::AdCategory::Tap), nullptr);
    EXPECT_EQ(NuvelaData::UserStaffData(9)->Level(), 3);
    EXPECT_EQ(NuvelaData::UserProssessionAvatarData(5), nullptr);

    // Taking the collection away is allowed, and the same lookup that found level 3 a moment ago
    // now gives null.
    User().SetUserStaffData(nullptr);
    EXPECT_EQ(NuvelaData::UserStaffData(9), nullptr);
}

TEST_F(NuvelaDataTest, SelectedAndFavouriteCharacters) {
    EXPECT_EQ(NuvelaData::SelectedCharacter(), nullptr);  // no account: character 0
    EXPECT_EQ(NuvelaData::SelectedUserCharacterData(), nullptr);
    EXPECT_TRUE(NuvelaData::MasterCurrentChapterOrders().empty());

    // The selected character 2 and the favourite 1 differ, so the two getters cannot be mixed up
    // unnoticed. The JSON key for the favourite is UrageCharacterID, unlike the getter's name.
    User().Set(Users::UserData(Parse(R"({"ID":1,"Uid":"u","Name":"n","CharacterID":2,"UrageCharacterID":1,
        "DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
    User().SetUserCharacterData(Collection<Users::UserCharacterData>(
        {R"({"CharacterID":1,"ScenarioLevelID":11})", R"({"CharacterID":2,"ScenarioLevelID":21})"}));

    EXPECT_EQ(NuvelaData::SelectedCharacterId(), 2);
    EXPECT_EQ(NuvelaData::UrgeCharacterId(), 1);
    EXPECT_EQ(NuvelaData::SelectedCharacter()->Spell(), "first");
    EXPECT_EQ(NuvelaData::UrgeSelectedCharacter()->Spell(), "mito");
    EXPECT_EQ(NuvelaData::SelectedUserCharacterData()->ScenarioLevelID(), 21);
    // Four steps lead here: character 2 is selected, its record is at story step 21, the master
    // puts step 21 in chapter 2, and orders 1 and 2 list chapter 2 in their Releases.
    EXPECT_EQ(Ids(NuvelaData::MasterCurrentChapterOrders()), (std::vector<std::int32_t>{1, 2}));

    // A step the master lacks gives no orders.
    User().SetUserCharacterData(
        Collection<Users::UserCharacterData>({R"({"CharacterID":2,"ScenarioLevelID":99})"}));
    EXPECT_TRUE(NuvelaData::MasterCurrentChapterOrders().empty());
}

// A panel keeps rows, a list and a whole collection across the answers that replace them: what
// it holds still reads as it was (ASan would catch a freed row), and the next lookup sees the new.
TEST_F(NuvelaDataTest, WhatACallerHoldsOutlivesTheReplacement) {
    User().SetUserItemData(Collection<Users::UserItemData>({R"({"ItemID":100,"Value":3})"}));
    // Handles are taken in each form a caller can keep: a player row, a whole collection, a master
    // row, a list of rows and a row fetched from the holder directly.
    const NuvelaData::Held<Users::UserItem> item = NuvelaData::UserItemData(100);
    const Db::Held<Users::UserItemData> items = User().UserItemData();
    const NuvelaData::Held<Db::Character> character = NuvelaData::MasterCharacterData(2);
    const NuvelaData::Rows<Db::OrderItem> orders = NuvelaData::MasterOrders(1);
    const Db::Held<Db::Character> viaHolder = Master().GetCharacterData(1);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(character, nullptr);
    ASSERT_NE(viaHolder, nullptr);

    User().SetUserItemData(Collection<Users::UserItemData>({R"({"ItemID":100,"Value":9})"}));
    // This master has no character 1 and no orders, so the handles taken above are all that still
    // reach those rows.
    SetMaster({{"Characters", {R"({"ID":2,"Spell":"renamed"})"}}});

    EXPECT_EQ(item->Value(), 3);
    EXPECT_EQ(items->UserItems()->front().Value(), 3);
    EXPECT_EQ(character->Spell(), "first");
    EXPECT_EQ(viaHolder->Spell(), "mito");
    EXPECT_EQ(Ids(orders), (std::vector<std::int32_t>{1, 3}));
    // Reading a parsed list inside the row, and not just its number, shows that the row's contents
    // live on with it.
    EXPECT_EQ(orders[1]->Releases(), (std::optional<std::vector<std::int32_t>>{{1}}));

    EXPECT_EQ(NuvelaData::UserItemData(100)->Value(), 9);
    EXPECT_EQ(NuvelaData::MasterCharacterData(2)->Spell(), "renamed");
    EXPECT_TRUE(NuvelaData::MasterOrders(1).empty());
    // The old collection is still held here, so the new one cannot have its address and the two
    // handles must differ.
    EXPECT_NE(User().UserItemData(), items);
}

// Staff rows are found through an index of the held master: the same answers as a search in
// table order, and every new master is searched anew.
TEST_F(NuvelaDataTest, StaffByIdFirstInTableOrderAcrossMasters) {
    // The table is unsorted and has 30 and 10 twice, with different rarities, so an index that
    // loses table order would answer with 3 or 6.
    SetMaster({{"Staffs",
                {R"({"ID":30,"Rare":1})", R"({"ID":10,"Rare":2})", R"({"ID":30,"Rare":3})",
                 R"({"ID":-4,"Rare":4})", R"({"ID":20,"Rare":5})", R"({"ID":10,"Rare":6})"}}});
    struct Case {
        std::int32_t id;
        std::int32_t rare;  // 0: none
    };
    // In sorted order the IDs are -4, 10, 20 and 30. The misses lie below them (-5), between them
    // (0 and 15) and above them (31), which covers the edges of a search.
    for (const Case& c : {Case{30, 1}, Case{10, 2}, Case{-4, 4}, Case{20, 5}, Case{0, 0}, Case{15, 0},
                          Case{31, 0}, Case{-5, 0}}) {
        const NuvelaData::Held<Db::Staff> staff = NuvelaData::MasterStaffData(c.id);
        if (c.rare == 0) {
            EXPECT_EQ(staff, nullptr) << c.id;
        } else {
            ASSERT_NE(staff, nullptr) << c.id;
            EXPECT_EQ(staff->Rare(), c.rare) << c.id;
        }
    }
    const NuvelaData::Held<Db::Staff> kept = NuvelaData::MasterStaffData(20);

    // The two masters share ID 40 with rarities 8 and 9, and only one has ID 20. An index left
    // over from the previous master would give the wrong rarity or find a row that is gone.
    // Repeating the swap also covers a new master placed in memory that an old one gave up.
    for (int round = 0; round < 3; ++round) {  // masters replaced back and forth
        SetMaster({{"Staffs", {R"({"ID":20,"Rare":7})", R"({"ID":40,"Rare":8})"}}});
        EXPECT_EQ(NuvelaData::MasterStaffData(20)->Rare(), 7);
        EXPECT_EQ(NuvelaData::MasterStaffData(40)->Rare(), 8);
        EXPECT_EQ(NuvelaData::MasterStaffData(30), nullptr);
        SetMaster({{"Staffs", {R"({"ID":40,"Rare":9})"}}});
        EXPECT_EQ(NuvelaData::MasterStaffData(40)->Rare(), 9);
        EXPECT_EQ(NuvelaData::MasterStaffData(20), nullptr);
    }
    // Seven masters later, the row from the first still reads its own rarity 5 and not the 7 of
    // the later row with the same ID.
    EXPECT_EQ(kept->Rare(), 5);

    SetMaster({{"Characters", {R"({"ID":1})"}}});  // no staff table
    EXPECT_EQ(NuvelaData::MasterStaffData(40), nullptr);
    // With no master at all there is nothing to index, and the lookup must still answer null.
    Master().SetMaster(nullptr);
    EXPECT_EQ(NuvelaData::MasterStaffData(40), nullptr);
}

TEST_F(NuvelaDataTest, NoMasterSetIsSearchedAsEmptyTables) {
    // Replaces the fixture's master with none. Single lookups then give null and lists come back
    // empty, so callers need no separate check for a master that is not there.
    Master().SetMaster(nullptr);
    EXPECT_EQ(NuvelaData::MasterCharacterData(1), nullptr);
    EXPECT_TRUE(NuvelaData::MasterOrders(1).empty());
    EXPECT_EQ(NuvelaData::MasterItemData("GachaTicket"), nullptr);
}

TEST_F(NuvelaDataTest, WithoutItsHookTheDataManagerHasNoHolders) {
    Restart();  // a new engine whose content has no hook template for the data manager
    // Missing holders are an error, unlike a missing master: the facade returns a reference and
    // has no null to give, so it throws.
    EXPECT_THROW(NuvelaData::UserDataManager(), lang::NullReferenceException);
}

}  // namespace
}  // namespace Selvora::Scripts::Utility
