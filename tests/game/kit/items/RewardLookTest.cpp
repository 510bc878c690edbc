/*
 * Checks how RewardLook turns a reward's kind and id into what a screen shows: atlas, icon, name
 * and character. The fixture fills small master tables before each test. One test sends a table of
 * kinds and ids through Of and compares the results field by field, and the other covers the
 * choice of kind and the label prefixes. An id the master lacks still gives a look, with Known
 * false and the atlas set.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/kit/items/RewardLook.h"
#include "tests/game/data/manager/DataTest.h"

namespace Selvora::Testing {
namespace {

using Scripts::Ui::RewardKind;
using Scripts::Ui::RewardLook;

class RewardLookTest : public DataTest {
protected:
    // The gaps in these rows are deliberate. Avatar 3's list opens with a comma, avatar 4 has no
    // list, and avatar 5 and still 14 point to character 9, who has no row.
    void SetUp() override {
        DataTest::SetUp();
        SetMaster({
            {"Items", {R"({"ID":1,"Name":"Ticket","ImageID":"item_001","Description":"A ticket"})"}},
            {"Staffs", {R"({"ID":7,"Name":"Aki","ImageID":"staff_002"})"}},
            {"Characters",
             {R"({"ID":1,"Name":"Mito","Spell":"sorane_mito"})",
              R"({"ID":2,"Name":"Lina","Spell":"kuwabe_lina"})"}},
            {"Avatars",
             {R"({"ID":3,"Name":"Maid","CharacterList":",2,1"})", R"({"ID":4,"Name":"Plain"})",
              R"({"ID":5,"Name":"Lost","CharacterList":"9"})"}},
            {"StillVoiceSettings",
             {R"({"ID":10,"CategoryID":4,"CharacterID":1})", R"({"ID":11,"CategoryID":5,"CharacterID":2})",
              R"({"ID":12,"CategoryID":3,"CharacterID":1})", R"({"ID":13,"CategoryID":2,"CharacterID":1})",
              R"({"ID":14,"CategoryID":4,"CharacterID":9})"}},
        });
    }
};

// CharacterId can be set while CharacterKnown is false: the id was read from the reward's row, but
// the character has no row of its own. Name and Spell are then empty for a still, while an avatar
// keeps its own name.
struct LookCase {
    RewardKind Kind;
    std::int32_t Id;
    bool Known;
    const char* Atlas;
    std::optional<std::string> Icon;
    const char* Name;
    std::optional<std::int32_t> CharacterId;
    bool CharacterKnown;
    std::optional<std::string> Spell;
    std::int32_t Category;
};

TEST_F(RewardLookTest, EachKindLooksOneWayAndWhatTheMasterLacksStaysEmpty) {
    const char* items = "Sprites/Items";
    const char* smalls = "Sprites/StaffSmalls";
    const char* gacha = "Sprites/GachaItems";
    // Items and staff take their icon from the row, so an unknown id has none. Avatars and stills
    // use fixed icons and keep one even when unknown. Category 5 gives "voice", 3 gives
    // "still_voice", and 2, 4 and the 0 of an unknown id give "still". For avatar 3, the list
    // ",2,1" splits into "", "2" and "1", so Lina is chosen.
    const LookCase cases[] = {
        {RewardKind::Item, 1, true, items, "item_001", "Ticket", std::nullopt, false, std::nullopt, 0},
        {RewardKind::Item, 99, false, items, std::nullopt, "", std::nullopt, false, std::nullopt, 0},
        {RewardKind::Staff, 7, true, smalls, "staff_002", "Aki", std::nullopt, false, std::nullopt, 0},
        {RewardKind::Staff, 99, false, smalls, std::nullopt, "", std::nullopt, false, std::nullopt, 0},
        // A costume's first character is the first piece of its list that is not empty.
        {RewardKind::Avatar, 3, true, gacha, "avatar", "Maid", 2, true, "kuwabe_lina", 0},
        {RewardKind::Avatar, 4, true, gacha, "avatar", "Plain", std::nullopt, false, std::nullopt, 0},
        {RewardKind::Avatar, 5, true, gacha, "avatar", "Lost", 9, false, std::nullopt, 0},
        {RewardKind::Avatar, 99, false, gacha, "avatar", "", std::nullopt, false, std::nullopt, 0},
        // A still or voice is named by its character.
        {RewardKind::StillVoice, 10, true, gacha, "still", "Mito", 1, true, "sorane_mito", 4},
        {RewardKind::StillVoice, 11, true, gacha, "voice", "Lina", 2, true, "kuwabe_lina", 5},
        {RewardKind::StillVoice, 12, true, gacha, "still_voice", "Mito", 1, true, "sorane_mito", 3},
        {RewardKind::StillVoice, 13, true, gacha, "still", "Mito", 1, true, "sorane_mito", 2},
        {RewardKind::StillVoice, 14, true, gacha, "still", "", 9, false, std::nullopt, 4},
        {RewardKind::StillVoice, 99, false, gacha, "still", "", std::nullopt, false, std::nullopt, 0},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Kind)) + "/" + std::to_string(c.Id));
        const RewardLook look = RewardLook::Of(c.Kind, c.Id);
        EXPECT_EQ(look.Known, c.Known);
        EXPECT_EQ(look.Atlas, c.Atlas);
        EXPECT_EQ(look.Icon, c.Icon);
        EXPECT_EQ(look.Name, c.Name);
        EXPECT_EQ(look.CharacterId, c.CharacterId);
        EXPECT_EQ(look.CharacterKnown, c.CharacterKnown);
        EXPECT_EQ(look.CharacterSpell, c.Spell);
        EXPECT_EQ(look.StillVoiceCategory, c.Category);
    }
    EXPECT_EQ(RewardLook::Of(RewardKind::Item, 1).Description, std::optional<std::string>("A ticket"));
    EXPECT_EQ(RewardLook::Of(RewardKind::Staff, 7).Description, std::nullopt);
    // A third argument replaces the kind's usual atlas.
    EXPECT_EQ(RewardLook::Of(RewardKind::Staff, 7, "Sprites/StaffLarges").Atlas, "Sprites/StaffLarges");
}

// The ids go in as item, staff, avatar, still or voice, and 0 means not set. With several set, the
// earliest wins, and with none there is no kind.
TEST_F(RewardLookTest, TheKindIsTheFirstIdSetAndTheLabelOpensByCategory) {
    EXPECT_EQ(RewardLook::KindOf(1, 7, 3, 10), RewardKind::Item);
    EXPECT_EQ(RewardLook::KindOf(0, 7, 3, 10), RewardKind::Staff);
    EXPECT_EQ(RewardLook::KindOf(0, 0, 3, 10), RewardKind::Avatar);
    EXPECT_EQ(RewardLook::KindOf(0, 0, 0, 10), RewardKind::StillVoice);
    EXPECT_EQ(RewardLook::KindOf(0, 0), std::nullopt);
    EXPECT_STREQ(RewardLook::StillVoicePrefix(3), "スチル&ボイス(");
    EXPECT_STREQ(RewardLook::StillVoicePrefix(4), "スチル(");
    EXPECT_STREQ(RewardLook::StillVoicePrefix(5), "ボイス(");
    // Category 2 has an icon but no prefix, so a caller must check for null before building text
    // from the result.
    EXPECT_EQ(RewardLook::StillVoicePrefix(2), nullptr);
}

}  // namespace
}  // namespace Selvora::Testing
