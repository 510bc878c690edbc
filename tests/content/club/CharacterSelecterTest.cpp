/*
 * Drives the character picker and its detail popup from their templates and checks what they emit
 * and what they show. Master rows are loaded and the home scene is entered before a test body
 * runs. The picker tests store a user profile first, then build a list with its listener already
 * attached, so the starting choice is in place before any tap. The popup test instead pushes a
 * character into a fresh popup and lets a few frames pass. Widgets are then read by their path
 * below the object's transform, which ties the checks to the names in the templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "content/shell/tutorial/Tutorial.h"
#include "game/club/characters/CharacterSelecterDetail.h"
#include "game/club/characters/CharacterSelecterList.h"
#include "game/club/characters/StoryChapterRow.h"
#include "game/data/users/UserCharacterData.h"
#include "game/kit/items/CharacterRow.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;

constexpr const char* TabRowPath = "Tests/TabCharacterRow";
constexpr const char* TabListPath = "Tests/TabCharacterSelecterList";

// The character picker and its detail popup. Three characters; only the first has a detail,
// whose still-voice id names no setting; the second has chapters 1 and 3.
class CharacterSelecterTest : public Content::Shell::ChromeFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        using namespace Content::Shell::Layout;
        // A roster row with a selection frame, in a list that marks the emitted character.
        engine.Resources().RegisterTemplate(TabRowPath, [](engine::GameObject& root) {
            Ui::CharacterRow::Widgets w;
            // Tap looks up "CharacterButton" and the tab test looks up "SelectedFrame" by name, so
            // renaming either child here means changing those lookups too.
            w.BtnContents = Button(root, "CharacterButton", {0, 0});
            w.ImgChara = Picture(root, "Chara", {0, 0});
            auto& frame = Child(root, "SelectedFrame", {0, 0}, {300, 400});
            // Hidden at the start, so a frame found active later was switched on at run time and
            // not by the template.
            frame.SetActive(false);
            w.SelectedFrame = &frame;
            root.AddComponent<Ui::CharacterRow>()->SetWidgets(w);
        });
        engine.Resources().RegisterTemplate(TabListPath, [](engine::GameObject& root) {
            auto* list = root.AddComponent<Ui::CharacterSelecterList>();
            list->_contentsParent = &Child(root, "Characters", {0, 0}, {900, 1200}).transform();
            // The row is fetched by path, so TabRowPath has to be registered before this list is
            // built.
            list->_characterRow = engine::Resources::Current().Load(TabRowPath);
            list->_isTabSelectable = true;
        });
    }
    void SetUp() override {
        ChromeFixture::SetUp();
        SetMaster({{"Characters",
                    {R"({"ID":1,"Name":"Aoi","Spell":"Aoi"})", R"({"ID":2,"Name":"Hiyori","Spell":"Hiyori"})",
                     R"({"ID":3,"Name":"Ruri","Spell":"Ruri"})"}},
                   {"CharacterDetails", {R"({"ID":1,"CharacterID":1,"Detail":"Calm","StillVoiceID":77})"}},
                   {"Chapters",
                    {R"({"ID":1,"CharacterID":2,"Chapter":1,"Title":"Spring"})",
                     R"({"ID":2,"CharacterID":2,"Chapter":3,"Title":"Autumn"})",
                     R"({"ID":3,"CharacterID":1,"Chapter":2,"Title":"Other"})"}}});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on from a
        // scene that was not reached.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // Stores the ids a list starts from, with 0 for no character. Profile(2, 3) stores
    // {"ID":5,"CharacterID":2,"UrageCharacterID":3}: a list with isUrgeCharacter off starts at 2,
    // one with it on starts at 3. Call it before List, which already runs the frames that settle
    // the starting choice.
    void Profile(int club, int favourite) {
        User().Set(Db::Users::UserData(Parse(R"({"ID":5,"CharacterID":)" + std::to_string(club) +
                                             R"(,"UrageCharacterID":)" + std::to_string(favourite) + "}")));
    }
    // A list made from that template; every character it emits goes to `emitted` (0 for none).
    Ui::CharacterSelecterList& List(const char* path, bool urge, std::vector<int>& emitted) {
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(path));
        auto& list = *object.GetComponent<Ui::CharacterSelecterList>();
        // The flag and the subscription both go in before the first frames run, so the starting
        // choice follows the right id and is recorded as the first entry.
        list.isUrgeCharacter = urge;
        list.OnSelectCharacterAsObservable()
            .Subscribe([&emitted](const Db::Held<Db::Character>& c) { emitted.push_back(c ? c->ID() : 0); })
            .AddTo(list);
        RunFrames(2);
        return list;
    }
    // Raises the click event itself, with no pointer input involved; whether a button accepts taps
    // is therefore checked separately through interactable().
    static void Tap(Ui::CharacterRow& row) {
        row.transform().Find("CharacterButton")->GetComponent<ui::Button>()->onClick().Invoke();
    }
};

TEST_F(CharacterSelecterTest, ThePickerFirstEmitsTheCurrentChoiceThenEachTap) {
    const struct {
        const char* name;
        int club, favourite;
        bool urge;
        int first;
    } cases[] = {
        {"the club's character", 2, 3, false, 2},
        {"the favourite", 2, 3, true, 3},
        {"none named", 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.club, c.favourite);
        std::vector<int> emitted;
        auto& list = List(Content::Shell::Tutorial::CharacterSelecterListPath, c.urge, emitted);
        ASSERT_EQ(list.CharacterRows().size(), 3u) << "every master character, none locked";
        // This flag keeps a row from locking a character the user does not hold, and no held
        // characters are set up here.
        for (const auto& row : list.CharacterRows()) EXPECT_TRUE(row->IsCharacterSelecter);
        // Rows follow the master order, so index 2 is character 3 and index 0 is character 1. In
        // the favourite case the result is {3, 3, 1}: tapping the character already chosen emits
        // it again.
        Tap(*list.CharacterRows()[2].Get());
        Tap(*list.CharacterRows()[0].Get());
        EXPECT_EQ(emitted, (std::vector<int>{c.first, 3, 1}));
        // Ends the subscription before `emitted` goes out of scope at the end of this pass.
        engine::DestroyImmediate(&list.gameObject());
    }
}

TEST_F(CharacterSelecterTest, InTabModeTheEmittedRowIsMarkedAndCannotBeTappedAgain) {
    // Turns the rows into one character each, "x" for marked and "." for not, so ".x." means only
    // the second row is marked. On the way it checks that a row is either marked or tappable,
    // never both and never neither.
    const auto marks = [](const Ui::CharacterSelecterList& list) {
        std::string seen;
        for (const auto& row : list.CharacterRows()) {
            const bool marked = row->transform().Find("SelectedFrame")->gameObject().activeSelf();
            const bool tappable = row->transform().Find("CharacterButton")->GetComponent<ui::Button>()->interactable();
            EXPECT_NE(marked, tappable);
            seen += marked ? "x" : ".";
        }
        return seen;
    };
    Profile(0, 0);
    std::vector<int> emitted;
    auto& none = List(TabListPath, false, emitted);
    EXPECT_EQ(marks(none), "...") << "no row marked until one is tapped";
    Tap(*none.CharacterRows()[1].Get());
    EXPECT_EQ(marks(none), ".x.");
    engine::DestroyImmediate(&none.gameObject());

    // Club character 3 and favourite 1 differ on purpose: with the flag off the third row must be
    // marked, and "x.." would mean the favourite had been read.
    Profile(3, 1);
    auto& list = List(TabListPath, false, emitted);
    EXPECT_EQ(marks(list), "..x") << "the starting choice";
    Tap(*list.CharacterRows()[0].Get());
    EXPECT_EQ(marks(list), "x..");
}

TEST_F(CharacterSelecterTest, TheDetailShowsWhatTheCharactersRecordsHold) {
    // A chapter's slot is its number minus one, so character 2's chapters 1 and 3 fill the first
    // and third rows and leave a gap between them. "Other" is chapter 2 of character 1; it would
    // land in that gap if chapters were not filtered by character.
    const struct {
        const char* name;
        int character;
        const char* detail;
        std::vector<std::string> chapters;  // the rows' titles, "" where the template's look stays
    } cases[] = {
        {"no detail record", 2, "", {"Spring", "", "Autumn", "", "", "", "", "", "", ""}},
        {"a detail naming no setting", 1, "Calm", {"", "Other", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(Content::Shell::Tutorial::CharacterSelecterDetailPath));
        auto& detail = *object.GetComponent<Ui::CharacterSelecterDetail>();
        detail.ValueProperty.SetValueAndForceNotify(Selvora::Scripts::Utility::NuvelaData::MasterCharacterData(c.character));
        RunFrames(3);
        EXPECT_EQ(detail.transform().Find("CharaDetail")->GetComponent<ui::RichText>()->text(), c.detail);
        EXPECT_FALSE(detail.transform().Find("btnVoice")->gameObject().activeSelf()) << "no voice to play";
        EXPECT_EQ(detail.transform().Find("Character")->GetComponent<ui::RawImage>()->texture(), nullptr);
        auto& chapters = *detail.transform().Find("Chapters");
        std::vector<std::string> titles;
        for (int i = 0; i < chapters.childCount(); ++i) {
            // Destruction is deferred, so a discarded row can still be counted as a child.
            // Including it would add an extra title and shift the comparison.
            if (chapters.GetChild(i).gameObject().isDestroyPending()) continue;
            const auto& chapter = chapters.GetChild(i).GetComponent<Ui::StoryChapterRow>()->ChapterProperty.Value();
            titles.push_back(chapter ? chapter->Title().value_or("") : "");
        }
        EXPECT_EQ(titles, c.chapters) << "ten rows, by chapter number";
        detail.Dismiss();
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Content::Club
