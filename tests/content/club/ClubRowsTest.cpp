/*
 * Checks the club's row and panel templates one at a time: the roster row, the atelier's costume
 * detail with its material rows, and the costume thumbnail row. A test makes a component from its
 * template, pushes a record into its property, runs frames where start-up or loading needs them,
 * and reads the widgets or taps a button. Results come back through three routes: a subscribed
 * subject, a change of scene with its argument, or a dialog. The master rows and the single held
 * character are shared by the tests, while item counts are set only where they matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/club/Club.h"
#include "framework/core/scene/NavigationArgument.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "game/club/atelier/AvatarRow.h"
#include "game/kit/items/AtelierDetail.h"
#include "platform/assets/Catalog.h"
#include "platform/ui/graphics/RawImage.h"
#include "game/kit/items/CharacterRow.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/data/master/MasterData.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;
using Content::Shell::ChromeFixture;

class ClubRowsTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        Register(GetEngine());
        // Both costumes, 700 and 701, point to avatar 40, so the atelier shows the same name and
        // description for either and only the materials differ.
        SetMaster({
            {"Characters", {R"({"ID":1,"Name":"Aoi","Spell":"Aoi"})", R"({"ID":2,"Name":"Hiyori","Spell":"Hiyori"})"}},
            {"Items", {R"({"ID":5,"Name":"Lace","ImageID":"item_005"})", R"({"ID":6,"Name":"Ribbon","ImageID":"item_006"})"}},
            {"Avatars",
             {R"({"ID":40,"Name":"Maid","Description":"Frills","ImageID":"avatar_040"})",
              R"({"ID":41,"Name":"Sailor","ImageID":"avatar_006"})"}},
            {"EpisodeAvatars",
             {R"({"ID":700,"AvatarID":40,"CharacterID":1})", R"({"ID":701,"AvatarID":40,"CharacterID":1})"}},
            // Costume 700 needs 3 lace and one material the master lacks; 701 needs none.
            {"EpisodeAvatarMaterials",
             {R"({"ID":1,"EpisodeAvatarID":700,"ItemID":5,"Value":3})",
              R"({"ID":2,"EpisodeAvatarID":700,"ItemID":9,"Value":1})"}},
        });
        // Only character 1 is held, which makes character 2 the one a roster page locks.
        User().SetUserCharacterData(Collection<Db::Users::UserCharacterData>({R"({"CharacterID":1})"}));
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // Creates the template and returns its first T, searching the children and, because of `true`,
    // inactive objects too. The template must contain a T, as the result is dereferenced
    // unchecked. The engine owns the object, so the reference is good only until it is destroyed.
    template <class T>
    static T& Make(const char* path) {
        return *engine::Instantiate(*engine::Resources::Current().Load(path)).GetComponentInChildren<T>(true);
    }
    // The path must exist below the root and carry a RichText, since neither step is checked for
    // null.
    static ui::RichText& Label(engine::Component& root, const char* path) {
        return *root.transform().Find(path)->GetComponent<ui::RichText>();
    }
    static engine::GameObject& Object(engine::Component& root, const char* path) {
        return root.transform().Find(path)->gameObject();
    }
    static void Tap(engine::Component& root, const char* path) {
        root.transform().Find(path)->GetComponent<ui::Button>()->onClick().Invoke();
    }
    static Db::Held<Db::Character> Character(std::int32_t id) {
        return Selvora::Scripts::Utility::NuvelaData::MasterCharacterData(id);
    }
    // Finds the first costume record with this id by scanning the EpisodeAvatars table; the tests
    // pass 700 or 701, which both exist.
    static Db::Held<Db::EpisodeAvatar> Costume(std::int32_t id) {
        return Db::HeldLookup::First(Selvora::Scripts::Utility::NuvelaData::MasterDataManager().Data(),
                                     &Db::MasterData::EpisodeAvatars,
                                     [id](const Db::EpisodeAvatar& row) { return row.ID() == id; });
    }
};

TEST_F(ClubRowsTest, ARosterRowShowsItsCharacterAndLocksOneNotHeld) {
    struct Case {
        std::int32_t character;
        bool picker;
        bool locked;
    };
    // The lock needs both conditions: character 1 is held and stays open, character 2 is locked on
    // a page, and the same character 2 is open in a picker.
    for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE(std::to_string(c.character) + (c.picker ? " picker" : " page"));
        auto& row = Make<Ui::CharacterRow>(CharacterRowPath);
        // Set before the character and the first frame, so the row already knows its mode when the
        // lock is decided.
        row.IsCharacterSelecter = c.picker;
        row.CharacterProperty.SetValueAndForceNotify(Character(c.character));  // before the row starts
        RunFrames(1);
        EXPECT_EQ(Label(row, "Name").text(), Character(c.character)->Name());
        EXPECT_EQ(Object(row, "Chara").GetComponent<ui::Image>()->sprite()->name, *Character(c.character)->Spell());
        EXPECT_EQ(Object(row, "LockFrame").activeSelf(), c.locked);
    }
    // A held character pushed later does not hide the lock again.
    auto& row = Make<Ui::CharacterRow>(CharacterRowPath);
    row.CharacterProperty.SetValueAndForceNotify(Character(2));
    RunFrames(1);
    row.CharacterProperty.SetValueAndForceNotify(Character(1));
    EXPECT_TRUE(Object(row, "LockFrame").activeSelf());
}

TEST_F(ClubRowsTest, APageRowOpensTheCharactersPageAndAPickerRowEmitsItsLatestCharacter) {
    auto& picker = Make<Ui::CharacterRow>(CharacterRowPath);
    picker.IsCharacterSelecter = true;
    std::vector<std::int32_t> picked;
    // Pushing a character must not emit anything. Characters 1 and 2 are pushed below but one tap
    // follows, so the expected record is just {2}.
    auto subscription = picker.OnSelectedCharacterSubject().Subscribe(
        [&](const Db::Held<Db::Character>& character) { picked.push_back(character ? character->ID() : 0); });
    RunFrames(1);
    picker.CharacterProperty.SetValueAndForceNotify(Character(1));
    picker.CharacterProperty.SetValueAndForceNotify(Character(2));
    // Empties the sound log so that its first entry afterwards belongs to the tap.
    audio_.Clear();
    Tap(picker, "CharacterButton");
    EXPECT_EQ(picked, (std::vector<std::int32_t>{2}));
    ASSERT_FALSE(audio_.Events().empty());
    EXPECT_EQ(audio_.Events().front().Clip, "se_ok");
    // Leaves time for a scene change to show itself; a picker row has to stay on the home scene.
    RunFrames(5);
    EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_Home, GetEngine().Scenes().GetActiveScene()));

    auto& page = Make<Ui::CharacterRow>(CharacterRowPath);
    page.CharacterProperty.SetValueAndForceNotify(Character(2));
    RunFrames(1);
    // The count is taken before the tap so that an arrival during it is not missed. The loop stops
    // at the first new arrival, or after 300 frames, in which case the scene check below fails
    // instead of the test hanging.
    const int before = arrivals_;
    Tap(page, "CharacterButton");
    for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
    EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_Character, GetEngine().Scenes().GetActiveScene()));
    // The character id travels to the page as text, so it has to be asked for as a std::string;
    // the null check guards the dereference.
    const auto* argument = Navigation().LatestArgumentType<std::string>();
    ASSERT_TRUE(argument);
    EXPECT_EQ(*argument, "2");
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(ClubRowsTest, TheAtelierOffersTheMakeButtonOnlyWhenEveryMaterialIsHeld) {
    struct Case {
        const char* name;
        std::int32_t costume;
        std::vector<std::string> items;
        bool enough;
        const char* laceHeld;  // nullptr: no lace row
        bool laceRed;
    };
    // Costume 700 asks for 3 lace and 1 of item 9. In "one short" item 9 is covered, so 2 lace
    // against 3 alone decides the result; holding exactly 3 is enough. The held count is compared
    // as displayed, with 1200 shown as "1,200".
    const Case cases[] = {
        {"no materials", 701, {}, true, nullptr, false},
        {"nothing held", 700, {}, false, "0", true},
        {"one short", 700, {R"({"ItemID":5,"Value":2})", R"({"ItemID":9,"Value":1})"}, false, "2", true},
        {"exactly enough", 700, {R"({"ItemID":5,"Value":3})", R"({"ItemID":9,"Value":1})"}, true, "3", false},
        {"more than enough", 700, {R"({"ItemID":5,"Value":1200})", R"({"ItemID":9,"Value":4})"}, true, "1,200", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the user's items before the panel is made, so its counts belong to this case.
        User().SetUserItemData(Collection<Db::Users::UserItemData>(c.items));
        auto& detail = Make<Ui::AtelierDetail>(AtelierDetailPath);
        RunFrames(1);
        detail.EpisodeAvatarProperty.SetValueAndForceNotify(Costume(c.costume));
        RunFrames(2);
        EXPECT_EQ(Label(detail, "Name").text(), "Maid");
        EXPECT_EQ(Label(detail, "Detail").text(), "Frills");
        EXPECT_EQ(Object(detail, "btnDone").activeSelf(), c.enough);
        EXPECT_EQ(Object(detail, "btnEmpty").activeSelf(), !c.enough);
        EXPECT_EQ(Label(detail, "Caution").enabled(), !c.enough);
        auto& materials = *detail.transform().Find("Materials");
        // A material gets a row even when the master has no such item, hence two rows for costume
        // 700. This is fatal on a mismatch because GetChild below relies on the count.
        ASSERT_EQ(materials.childCount(), c.laceHeld ? 2 : 0);
        if (c.laceHeld == nullptr) continue;
        // Rows follow the order of the material records: lace comes first and item 9 second.
        auto& lace = *materials.GetChild(0).GetComponent<Ui::Atelier::MaterialItemRow>();
        EXPECT_EQ(Label(lace, "Name").text(), "Lace");
        EXPECT_EQ(Object(lace, "Icon").GetComponent<ui::Image>()->sprite()->name, "item_005");
        EXPECT_EQ(Label(lace, "UserValue").text(), c.laceHeld);
        EXPECT_EQ(Label(lace, "UserValue").color(), c.laceRed ? engine::Color::red() : engine::Color::black());
        EXPECT_EQ(Label(lace, "Value").text(), "3");
        // The material the master lacks keeps its empty name; its counts still show.
        auto& unknown = *materials.GetChild(1).GetComponent<Ui::Atelier::MaterialItemRow>();
        EXPECT_EQ(Label(unknown, "Name").text(), "");
        EXPECT_EQ(Label(unknown, "Value").text(), "1");
        // Destroy takes effect only once the frame ends, so one frame is run before the next case.
        engine::Destroy(&detail.gameObject());
        RunFrames(1);
    }
}

TEST_F(ClubRowsTest, MakeEmitsTheCostumeAndTheEmptyButtonExplains) {
    auto& detail = Make<Ui::AtelierDetail>(AtelierDetailPath);
    std::vector<std::int32_t> made;
    auto subscription = detail.OnSelectedSubject().Subscribe(
        [&](const Db::Held<Db::EpisodeAvatar>& costume) { made.push_back(costume->ID()); });
    RunFrames(1);
    detail.EpisodeAvatarProperty.SetValueAndForceNotify(Costume(701));
    // No frame runs between the push and this tap, so the button has to work with the new costume
    // at once. Costume 701 needs nothing, so it can be made without any items.
    Tap(detail, "btnDone");
    EXPECT_EQ(made, (std::vector<std::int32_t>{701}));

    // The next costume on offer replaces the rows of the one before.
    detail.EpisodeAvatarProperty.SetValueAndForceNotify(Costume(700));
    ASSERT_EQ(detail.transform().Find("Materials")->childCount(), 2);
    // The count must drop from 2 to 0 without a frame in between. The old rows therefore have to
    // leave the parent immediately; rows merely waiting for a deferred destroy would still be
    // counted.
    detail.EpisodeAvatarProperty.SetValueAndForceNotify(Costume(701));
    EXPECT_EQ(detail.transform().Find("Materials")->childCount(), 0);

    // Costume 701 is still on offer, so this button is not the one displayed, but raising its
    // click event directly reaches the handler all the same.
    Tap(detail, "btnEmpty");
    RunFrames(30);
    auto* dialog = engine::FindObjectOfType<Dravo::URP::DIalog::IConfirm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Body()->text(), "必要な素材が足りません");
    // Still one entry, from the earlier tap on btnDone: the empty button explains the shortage and
    // emits no costume.
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(ClubRowsTest, ACostumeRowShowsTheThumbnailOfEachCostumeSet) {
    assets::Catalog catalog;
    auto& row = Make<Ui::AvatarRow>(AvatarRowPath);
    // The costume goes in through the generic result-row interface, and its picture is then read
    // from the row itself, which shows that the interface feeds the same display.
    Ui::IResultRow<Db::Held<Db::Avatar>>& asResult = row;
    asResult.ResultRowProperty().SetValueAndForceNotify(Selvora::Scripts::Utility::NuvelaData::MasterAvatarData(41));
    auto& still = *Object(row, "Still").GetComponent<ui::RawImage>();
    // The texture arrives some frames later, so this polls for up to 30 frames and stops as soon
    // as one is set.
    for (int i = 0; i < 30 && !still.texture(); ++i) RunFrames(1);
    ASSERT_NE(still.texture(), nullptr);
    EXPECT_EQ(still.texture()->name(), "Emblem") << "the sample file the catalogue holds for avatar_006";
    row.AvatarProperty.SetValueAndForceNotify(nullptr);
    // Gives an unwanted clearing of the picture time to happen before the check that it is still
    // there.
    RunFrames(5);
    EXPECT_NE(still.texture(), nullptr) << "an empty costume is ignored";
}

}  // namespace
}  // namespace Content::Club
