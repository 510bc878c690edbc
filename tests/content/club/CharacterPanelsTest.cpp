#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/club/Characters.h"
#include "content/club/Club.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "game/club/characters/CharacterChangePanel.h"
#include "game/club/characters/CharacterChangeRow.h"
#include "game/club/characters/CharacterReleasePanel.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserCharacterData.h"
#include "game/kit/items/ItemDetailContents.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;
using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Utility::NuvelaData;

constexpr const char* ChangePath = "api/users/change_chara";
constexpr const char* UrgePath = "api/users/urage_set";

// The roster's menu panels and the release panel against the stand-in, with the sample master
// (six characters) and a player holding characters 1 to 3, the club's being 1 and the favourite 2.
class CharacterPanelsTest : public Content::Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        RegisterCharacters(engine);
    }
    // Home's date check is answered before the player's characters are replaced, so that call is
    // not still under way when a test starts counting its own.
    void SetUp() override {
        StandinShellFixture::SetUp();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        UntilAnswered("api/users/check_date_change", 1);
        User().SetUserCharacterData(Collection<Db::Users::UserCharacterData>(
            {R"({"CharacterID":1})", R"({"CharacterID":2})", R"({"CharacterID":3})"}));
    }

    // The panel is opened without the roster scene around it. Two frames let it start and fill its
    // rows.
    template <class Panel>
    Panel& Open(const char* path) {
        auto& panel = engine::Instantiate(*GetEngine().Resources().Load(path));
        RunFrames(2);
        return *panel.GetComponent<Panel>();
    }
    // Rows are addressed by position, and with the sample master the row at index i shows
    // character i + 1.
    static engine::Transform& Rows(engine::Component& panel) { return *panel.transform().Find("Contents"); }
    static Ui::CharacterChangeRow& Row(engine::Component& panel, int index) {
        return *Rows(panel).GetChild(index).GetComponent<Ui::CharacterChangeRow>();
    }
    // Raises the button's click event directly, so this does not show whether something covers the
    // button. A failed assertion here ends the helper, not the test that called it.
    static void Tap(engine::Component& on, const char* path) {
        auto* found = on.transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->GetComponent<ui::Button>()->onClick().Invoke();
    }
    static void Pick(engine::Component& panel, int index) { Tap(Row(panel, index), "SelectButton"); }
    static bool Shown(engine::Component& panel, const char* path) {
        return panel.transform().Find(path)->gameObject().activeSelf();
    }
    // Which confirm button a pick left: "ChangeButton", "ChangeEmptyButton" or both/neither.
    static std::string Confirm(engine::Component& panel) {
        // Both buttons showing gives "changeempty" and neither gives an empty string, so either
        // wrong state fails a comparison with "change" or "empty".
        return std::string(Shown(panel, "ChangeButton") ? "change" : "") + (Shown(panel, "ChangeEmptyButton") ? "empty" : "");
    }
    // The search is by interface, which has no game object of its own, hence the cast to a
    // component. A dialog already waiting for its destruction does not count as open.
    static Dravo::URP::DIalog::IConfirm* OpenConfirm() {
        for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
            if (auto* c = dynamic_cast<engine::Component*>(screen); c && !c->gameObject().isDestroyPending()) return screen;
        return nullptr;
    }
    // The dialog appears some frames after the answer, so it is waited for. The frames after the
    // press give the panel time to react to the closing.
    void CloseConfirm() {
        Until([] { return OpenConfirm() != nullptr; });
        OpenConfirm()->OkButton()->onClick().Invoke();
        RunFrames(3);
    }
};

TEST_F(CharacterPanelsTest, TheChangePanelLocksWhatIsNotHeldAndOffersOnlyAnotherCharacter) {
    auto& panel = Open<Ui::CharacterChangePanel>(CharacterChangePanelPath);
    ASSERT_EQ(Rows(panel).childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The player holds characters 1 to 3, which are the rows 0 to 2.
        const bool held = i < 3;
        EXPECT_EQ(Row(panel, i).IsLock.Value(), !held);
        EXPECT_EQ(Row(panel, i).transform().Find("SelectButton")->GetComponent<ui::Button>()->interactable(), held);
        EXPECT_EQ(Row(panel, i).transform().Find("Lock")->gameObject().activeSelf(), !held);
        const auto grey = Row(panel, i).transform().Find("Chara")->GetComponent<ui::Image>()->color();
        EXPECT_EQ(grey.r == 0.5f && grey.g == 0.5f && grey.b == 0.5f, !held) << "locked rows are greyed";
    }
    EXPECT_TRUE(Shown(panel, "NoSelect"));
    // The picks: the current one, another, the current again; the same row twice notifies again.
    const struct {
        int row;
        const char* confirm;
    } picks[] = {{0, "empty"}, {1, "change"}, {0, "empty"}, {0, "empty"}, {2, "change"}};
    // The club's character is 1, so row 0 leaves the inactive button and the others the active
    // one. Row 0 is picked twice running to show that the repeated pick leaves the same state.
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.row);
        Pick(panel, pick.row);
        EXPECT_EQ(Confirm(panel), pick.confirm);
        EXPECT_EQ(panel.afterCharacterID, pick.row + 1);
        EXPECT_FALSE(Shown(panel, "NoSelect"));
    }
    // The last pick was row 2, so the panel must name character 3.
    EXPECT_EQ(panel.transform().Find("AfterName")->GetComponent<ui::RichText>()->text(),
              NuvelaData::MasterCharacterData(3)->Name().value_or(""));

    Tap(panel, "ChangeButton");
    UntilAnswered(ChangePath, 1);
    // Five picks came before the confirm, and none of them made a call.
    ASSERT_EQ(LogAt(ChangePath).size(), 1u);
    EXPECT_EQ(NuvelaData::SelectedCharacter()->ID(), 3) << "stored on the answer";
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "until the dialog closes";
    CloseConfirm();
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// With nothing picked there is no character to send, so the confirm button only closes the panel.
// The frames after the tap leave room for a call to show up in the log if one were made.
TEST_F(CharacterPanelsTest, AConfirmBeforeAnyPickHidesTheChangePanelWithoutACall) {
    auto& panel = Open<Ui::CharacterChangePanel>(CharacterChangePanelPath);
    ASSERT_TRUE(Shown(panel, "ChangeButton")) << "as its template shows it";
    Tap(panel, "ChangeButton");
    RunFrames(5);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_TRUE(LogAt(ChangePath).empty());
}

TEST_F(CharacterPanelsTest, TheFavouriteIsKeptOnTheAnswerAndTheProfileTakesItWhenTheDialogCloses) {
    auto& panel = Open<Ui::UrgeChangePanel>(UrgeChangePanelPath);
    EXPECT_EQ(Confirm(panel), "empty") << "the favourite panel starts inactive";
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Row(panel, i).IsLock.Value()) << "any character, held or not";
    // Row 1 is character 2, the present favourite, so there is nothing to change.
    Pick(panel, 1);
    EXPECT_EQ(Confirm(panel), "empty") << "the favourite already";
    Pick(panel, 5);
    EXPECT_EQ(Confirm(panel), "change");
    Tap(panel, "ChangeButton");
    UntilAnswered(UrgePath, 1);
    Until([] { return OpenConfirm() != nullptr; });
    // The preference and the profile are updated at different moments: character 6 is in the
    // preference while the dialog is still open, and the profile keeps 2 until it closes.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UrgeSelectedCharacterD), 6) << "at once";
    EXPECT_EQ(NuvelaData::UrgeSelectedCharacter()->ID(), 2) << "not before the dialog closes";
    // Read before the dialog closes, so the comparison below shows that the closing is what takes
    // over the new token.
    const std::string token = StoredToken();
    CloseConfirm();
    EXPECT_EQ(NuvelaData::UrgeSelectedCharacter()->ID(), 6);
    EXPECT_NE(StoredToken(), token) << "the answer's token taken";
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(CharacterPanelsTest, TheFavouritesAnswerIsMergedEvenWhenThePanelGoesFirst) {
    auto& panel = Open<Ui::UrgeChangePanel>(UrgeChangePanelPath);
    Pick(panel, 3);
    Tap(panel, "ChangeButton");
    UntilAnswered(UrgePath, 1);
    const std::string token = StoredToken();
    // The panel goes while its dialog is still unanswered. The favourite and the token must be
    // taken over all the same, or the client would be left behind the server.
    engine::Destroy(&panel.gameObject());
    RunFrames(2);
    EXPECT_EQ(NuvelaData::UrgeSelectedCharacter()->ID(), 4);
    EXPECT_NE(StoredToken(), token);
}

TEST_F(CharacterPanelsTest, TheReleasePanelSpendsTheItemAndReturnsToTheRoster) {
    Server().WithWorld([](qx::standin::World& world) {
        auto& owned = world.Find(SampleId)->data["UserCharacters"].as_array();
        for (auto it = owned.begin(); it != owned.end();)
            it = it->as_object().at("CharacterID").to_number<std::int64_t>() == 6 ? owned.erase(it) : it + 1;
    });
    const std::int32_t item = NuvelaData::MasterItemData(std::string_view("CharacterChange"))->ID();
    // Read before the release, as the count drops by one with the answer.
    const std::int32_t held = HeldItems(item);
    ASSERT_GT(held, 0);
    auto& object = engine::Instantiate(*GetEngine().Resources().Load(CharacterReleasePanelPath));
    auto& panel = *object.GetComponent<Ui::CharacterReleasePanel>();
    // Setting the value with a forced notification makes the panel show its character, the way the
    // page hands one over.
    panel.ValueProperty.SetValueAndForceNotify(NuvelaData::MasterCharacterData(6));
    RunFrames(2);
    EXPECT_TRUE(Shown(panel, "EnterButton"));
    EXPECT_FALSE(Shown(panel, "EmptyButton"));
    EXPECT_EQ(panel.transform().Find("ItemDetail/UserValue")->GetComponent<ui::RichText>()->text(), std::to_string(held));
    Tap(panel, "EnterButton");
    UntilAnswered(ChangePath, 1);
    EXPECT_EQ(HeldItems(item), held - 1) << "the answer's items stored";
    EXPECT_TRUE(NuvelaData::UserCharacterData(6)) << "and its characters";
    CloseConfirm();
    Until([this] { return SceneInfo::IsEqualScene(S::Selvora_Scenes_CosPlayerList, GetEngine().Scenes().GetActiveScene()); });
}

// This master has a character but no items, so no release item can be found. The panel must still
// show the character's name and offer only the inactive button.
TEST_F(CharacterPanelsTest, WithoutAReleaseItemOnlyTheInactiveButtonShows) {
    SetMaster({{"Characters", {R"({"ID":1,"Name":"C1","Spell":"Aoi"})"}}});
    auto& object = engine::Instantiate(*GetEngine().Resources().Load(CharacterReleasePanelPath));
    auto& panel = *object.GetComponent<Ui::CharacterReleasePanel>();
    panel.ValueProperty.SetValueAndForceNotify(NuvelaData::MasterCharacterData(1));
    RunFrames(2);
    EXPECT_FALSE(Shown(panel, "EnterButton"));
    EXPECT_TRUE(Shown(panel, "EmptyButton"));
    EXPECT_EQ(panel.transform().Find("Name")->GetComponent<ui::RichText>()->text(), "C1");
}

}  // namespace
}  // namespace Content::Club
