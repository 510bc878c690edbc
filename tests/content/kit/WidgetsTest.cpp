/*
 * Checks the small reusable widgets one by one: back button, title bar, localized text, chapter
 * row, input field and paged scroll view. Template widgets are made with Make and get a frame for
 * their start step, after which the tests read the text drawn or the state of child objects. The
 * scroll view is built by hand in its own fixture, where pages lie to the left as their index
 * falls: index -1 puts the content at x = -1000. Its tests place the content, end a drag and let
 * the movement settle before they compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "framework/core/scene/NavigationArgument.h"
#include "game/kit/panels/BackButton.h"
#include "game/kit/text/LocalizeText.h"
#include "game/kit/panels/PageScrollRect.h"
#include "game/kit/panels/SceneTitleBar.h"
#include "game/club/characters/StoryChapterRow.h"
#include "game/kit/text/TextLabelComponentExtensions.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

namespace Ui = Selvora::Scripts::Ui;

class WidgetsTest : public ChromeFixture {
protected:
    // Looks below the root and among inactive objects as well, so the widget need not sit on the
    // template's root. It comes back before its start step.
    template <class T>
    static T& Make(const char* path) {
        return *engine::Instantiate(*engine::Resources::Current().Load(path)).GetComponentInChildren<T>(true);
    }
};

// Back to the screen before with the argument this one received; home after the boot flow; a
// fixed target wins.
TEST_F(WidgetsTest, TheBackButtonsTargetAndArgument) {
    // Reached from the boot scene's start-up reload: no previous scene to go back to.
    auto& fromBoot = Make<Ui::BackButton>(Panels::BackButtonPath);
    RunFrames(1);
    EXPECT_EQ(fromBoot.Target(), SceneInfo::SceneName(S::Selvora_Scenes_Home));
    EXPECT_EQ(fromBoot.transform().Find("Text")->GetComponent<ui::RichText>()->text(), "Back text");

    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
    const auto argument = lang::Object::Make(std::string("from menu"));
    // Uses the navigator directly, because the move has to carry an argument for the back button
    // to return.
    Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Mission), argument,
                                                  Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    // Waits for the scene to become active, at most 200 frames, and the second after it lets the
    // arrival finish before a button is made.
    for (int i = 0; i < 200 && !SceneInfo::IsEqualScene(S::Selvora_Scenes_Mission, GetEngine().Scenes().GetActiveScene()); ++i)
        RunFrames(1);
    RunFor(1);
    auto& back = Make<Ui::BackButton>(Panels::BackButtonPath);
    EXPECT_EQ(back.gameObject().name(), "BackButton");
    auto& fixed = Make<Ui::BackButton>(Panels::BackButtonPath);
    // Set before the first frame, where the other button takes its target from the navigation
    // history.
    fixed.SetBackScene(S::Selvora_Scenes_Akiba);
    RunFrames(1);
    EXPECT_EQ(back.Target(), SceneInfo::SceneName(S::Selvora_Scenes_Menu));
    EXPECT_EQ(fixed.Target(), SceneInfo::SceneName(S::Selvora_Scenes_Akiba));

    // Clears the earlier sounds so that the first one left is the click's.
    audio_.Clear();
    back.GetComponent<ui::Button>()->onClick().Invoke();
    ASSERT_FALSE(audio_.Events().empty());
    EXPECT_EQ(audio_.Events().front().Clip, "se_window_open");
    for (int i = 0; i < 200 && !SceneInfo::IsEqualScene(S::Selvora_Scenes_Menu, GetEngine().Scenes().GetActiveScene()); ++i)
        RunFrames(1);
    EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_Menu, GetEngine().Scenes().GetActiveScene()));
    // Going back hands over the argument that the mission scene was entered with, the same object
    // and not an equal text.
    EXPECT_TRUE(Navigation().LatestArgument().SameAs(argument));
}

TEST_F(WidgetsTest, TheTitleBarsKeys) {
    struct Case {
        S scene;
        const char* key;  // nullptr: none in the template
        bool frame;
        const char* text;
    };
    // Without a key of its own the bar uses the scene's: Akiba gives "Akibahara". The empty scene
    // has no key, so its frame is hidden and its text is not compared. In the last row the
    // explicit "Menu" wins over the home scene.
    const Case cases[] = {
        {S::Selvora_Scenes_Akiba, nullptr, true, "Akibahara text"},
        {S::Selvora_Scenes_Home, nullptr, true, "Home text"},
        {S::Selvora_Scenes__Empty, nullptr, false, ""},
        {S::Selvora_Scenes_Home, "Menu", true, "Menu text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SceneInfo::SceneName(c.scene));
        auto& bar = Make<Ui::SceneTitleBar>(Panels::SceneTitleBarPath);
        bar.SetCurrentScene(c.scene);
        if (c.key != nullptr) bar.SetTitleLocalizeKey(std::string(c.key));
        RunFrames(1);
        auto* frame = bar.transform().Find("TitleFrame");
        EXPECT_EQ(frame->gameObject().activeSelf(), c.frame);
        if (c.frame) {
            EXPECT_EQ(frame->Find("Title")->GetComponent<ui::RichText>()->text(), c.text);
        }
    }
    EXPECT_EQ(Ui::SceneTitleBar::SceneKey(S::Selvora_Scenes__Empty), "");
    auto& bar = Make<Ui::SceneTitleBar>(Panels::SceneTitleBarPath);
    RunFrames(1);
    // Here the key is emptied after the start step, and the frame must disappear without waiting
    // for a frame.
    bar.SetTitleLocalizeKey(std::string());
    EXPECT_FALSE(bar.transform().Find("TitleFrame")->gameObject().activeSelf());
}

// With both labels on one object the rich one is written and the plain one stays empty. The plain
// one is used when it stands alone.
TEST_F(WidgetsTest, LocalizeTextPrefersTheRichLabel) {
    auto& both = engine::GameObject::Create("Both");
    auto* rich = both.AddComponent<ui::RichText>();
    auto* plain = both.AddComponent<ui::Text>();
    auto* text = both.AddComponent<Ui::LocalizeText>();
    text->SetLocalizeKey("Home");
    auto& only = engine::GameObject::Create("Plain");
    auto* onlyPlain = only.AddComponent<ui::Text>();
    only.AddComponent<Ui::LocalizeText>()->SetLocalizeKey("Ok");
    RunFrames(1);
    EXPECT_EQ(rich->text(), "Home text");
    EXPECT_EQ(plain->text(), "");
    EXPECT_EQ(onlyPlain->text(), "Ok text");
    // After the start step a new key is drawn at once, with no frame in between.
    text->Set("Back");
    EXPECT_EQ(rich->text(), "Back text");
    EXPECT_EQ(text->LocalizeKey(), "Back");
}

TEST_F(WidgetsTest, TheChapterRowKeepsItsTextsForNone) {
    SetMaster({{"Chapters", {R"({"ID":1,"CharacterID":1,"Chapter":3,"Title":"Beginnings"})"}}});
    auto& row = Make<Ui::StoryChapterRow>(Panels::StoryChapterRowPath);
    RunFrames(1);
    const auto master = Selvora::Scripts::Utility::NuvelaData::MasterDataManager().Data();
    // The chapter is an element of the master's own list, so the holder is given the master
    // together with the pointer to it.
    row.ChapterProperty.SetValueAndForceNotify(
        Selvora::VxModule::Database::Held<Selvora::VxModule::Database::Chapter>(master, &master->Chapters()->front()));
    // A forced null reaches the row as a notification, and the texts of the chapter before must
    // remain.
    row.ChapterProperty.SetValueAndForceNotify(nullptr);
    EXPECT_EQ(row.transform().Find("ChapterNo")->GetComponent<ui::RichText>()->text(), "Chapter 3");
    EXPECT_EQ(row.transform().Find("ChapterTitle")->GetComponent<ui::RichText>()->text(), "Beginnings");
}

TEST_F(WidgetsTest, AnInputFieldsTextStreamStartsWithItsText) {
    struct Case {
        const char* held;
        std::vector<std::string> texts;
    };
    // The first text comes on subscribing, even when it is empty. Typing "d" into "abc" then gives
    // "abcd".
    for (const Case& c : {Case{"abc", {"abc", "abcd"}}, Case{"", {"", "d"}}}) {
        SCOPED_TRACE(c.held);
        auto& object = engine::GameObject::Create("Field");
        auto* field = object.AddComponent<ui::InputField>();
        field->SetText(c.held);
        std::vector<std::string> texts;
        auto subscription = Selvora::Scripts::Utility::TextLabelComponentExtensions::OnValueChangedAsObservable(*field)
                                .Subscribe([&](const std::string& text) { texts.push_back(text); });
        field->Type("d");
        EXPECT_EQ(texts, c.texts);
    }
}

// Three pages of 1000 units: page i at x = 1000 i.
class PageScrollRectTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        // The view is one page wide and the content three, so one page width of movement shows the
        // next page.
        auto& view = Layout::Child(canvas, "View", {0, 0}, {1000, 400});
        auto& content = Layout::Child(view, "Content", {0, 0}, {3000, 400});
        auto* contentRect = content.GetComponent<ui::RectTransform>();
        // Pivot and anchors sit at the left edge, so the anchored x is 0 on the first page and
        // falls by 1000 for each page further on.
        contentRect->SetPivot({0, 0.5f});
        contentRect->SetAnchorMin({0, 0.5f});
        contentRect->SetAnchorMax({0, 0.5f});
        auto* grid = content.AddComponent<ui::GridLayoutGroup>();
        // A cell of 960 and a gap of 40 make up the page width of 1000 that the tests count on.
        grid->SetCellSize({960, 400});
        grid->SetSpacing({40, 0});
        // The view is inactive while the component is added and set up, so it first becomes active
        // with its content in place.
        view.SetActive(false);
        view_ = view.AddComponent<Ui::PageScrollRect>();
        view_->SetContent(contentRect);
        view_->SetVertical(false);
        view.SetActive(true);
        content_ = contentRect;
    }
    // Stands in for a whole drag: the content is put where the finger would have left it, and the
    // delta is the last movement. The wait lets the page slide into place, so X can be compared
    // exactly.
    void EndDragAt(float x, float flick) {
        content_->SetAnchoredPosition({x, 0});
        ui::PointerEventData data;
        data.delta = {flick, 0};
        view_->OnEndDrag(data);
        RunFor(0.35);
    }
    float X() const { return content_->anchoredPosition().x; }

    Ui::PageScrollRect* view_ = nullptr;
    ui::RectTransform* content_ = nullptr;
};

TEST_F(PageScrollRectTest, ADragEndsOnAWholePage) {
    EXPECT_EQ(view_->pageWidth(), 1000.0f);
    struct Case {
        float x, flick;
        std::int32_t page;
        float settled;
    };
    // The rows run in order on one view, and each starts from the page the row before settled on.
    // A flick counts from 5 units, and only if the position rounds to the current page: -2100
    // rounds to -2, which is the current page, so a flick of 5 leads to -1, while 4.9 stays at -2.
    const Case cases[] = {
        {-500, 0, 0, 0},          // half-way: the even neighbour
        {-1500, 0, -2, -2000},    // -1.5 pages: the even neighbour
        {-2100, 4.9f, -2, -2000}, // a slow drag back onto its page
        {-2100, 5, -1, -1000},    // the same with a flick to the right: one page on
        {-900, -5, -2, -2000},    // a flick to the left
        {-1000, 0, -1, -1000},
        {-10, 6, 0, 0},           // rounds to 0, which differs from -1: no flick step
        {0, 5, 1, 0},             // a flick past the first page: the index follows, the content stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.flick));
        EndDragAt(c.x, c.flick);
        EXPECT_EQ(view_->PageIndex.Value(), c.page);
        EXPECT_EQ(view_->prevPageIndex(), c.page);
        EXPECT_EQ(X(), c.settled);
    }
}

TEST_F(PageScrollRectTest, AutomaticPagingWrapsAndContinuesFromADrag) {
    std::vector<std::int32_t> pages;
    auto subscription = view_->PageIndex.Subscribe([&](std::int32_t page) { pages.push_back(page); });
    view_->SetAutoScroll(3, 10);
    RunFor(9.9);
    // The single 0 is the current page, delivered on subscribing; the first turn is due at 10 s.
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0}));
    RunFor(25);  // 34.9 s
    // Turns at 10, 20 and 30 s give -1, -2 and then 0, as the third page is the last and the count
    // wraps.
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0, -1, -2, 0}));
    EXPECT_EQ(X(), 0.0f);
    EndDragAt(0, 5);  // page 1
    // The drag took 0.35 s, so this reaches 40.25 s. The turn at 40 s goes from page 1 to 0, which
    // shows that the drag did not restart the ten seconds.
    RunFor(5);
    EXPECT_EQ(view_->PageIndex.Value(), 0);
    // Reaches 50.25 s, just past the next turn, and the short run after it lets the slide to -1000
    // finish.
    RunFor(10);
    EXPECT_EQ(view_->PageIndex.Value(), -1);
    RunFor(0.3);
    EXPECT_EQ(X(), -1000.0f);
}

}  // namespace
}  // namespace Content::Shell
