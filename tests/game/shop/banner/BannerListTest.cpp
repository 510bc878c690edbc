/*
 * Builds a BannerList from templates made in code and checks how its rows, dots, page index and
 * timer move together. SetUp registers the list, row and dot templates; Show puts a list under a
 * fresh canvas, hands it banner data through its interface and runs two frames. The tests then let
 * time pass or set the pager's PageIndex, and read the dots back as a string of ones and zeros.
 * The index counts down from 0 as the strip moves on, so the second banner is page -1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/kit/panels/PageScrollRect.h"
#include "game/shop/banner/BannerList.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Shop {
namespace {

constexpr const char* ListPath = "Tests/BannerList";
constexpr const char* RowPath = "Tests/BannerListRow";
constexpr const char* DotPath = "Tests/DotRow";

engine::GameObject& Rect(engine::GameObject& parent, const char* name, engine::Vector2 size) {
    auto& made = engine::GameObject::Create(name, &parent.transform());
    made.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    return made;
}

// A list of 1000-unit pages whose content has no width of its own, as the sample's.
void BuildList(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 400});
    auto& view = Rect(root, "PageView", {1000, 300});
    auto& contents = Rect(view, "Contents", {0, 300});
    contents.AddComponent<ui::GridLayoutGroup>()->SetCellSize({1000, 300});
    // The view is off while the pager is added and wired, so activation finds the content and the
    // scroll direction already set.
    view.SetActive(false);
    auto* pager = view.AddComponent<Ui::PageScrollRect>();
    pager->SetContent(contents.GetComponent<ui::RectTransform>());
    pager->SetVertical(false);
    view.SetActive(true);
    auto& dots = Rect(root, "Dots", {1000, 40});
    // A dot that the template itself carries. The list has to clear it, or three banners would end
    // up with four children under Dots.
    engine::GameObject::Create("Stale", &dots.transform());
    auto& resources = engine::Resources::Current();
    // The row and dot templates are looked up while the list is being built, so both paths have to
    // be loadable whenever this builder runs.
    root.AddComponent<BannerList>()->SetWidgets(&contents.transform(), resources.Load(RowPath), &dots.transform(),
                                                resources.Load(DotPath));
}

class BannerListTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTemplate(ListPath, &BuildList);
        RegisterTemplate(RowPath, [](engine::GameObject& root) { root.AddComponent<BannerListRow>(); });
        RegisterTemplate(DotPath, [](engine::GameObject& root) {
            auto& off = engine::GameObject::Create("Off", &root.transform());
            auto& on = engine::GameObject::Create("On", &root.transform());
            // The off mark goes first and the on mark second. Both are plain object pointers, so
            // swapped arguments would still compile.
            root.AddComponent<DotRow>()->SetWidgets(&off, &on);
        });
    }

    // Builds the master JSON by hand with IDs 1 to count and a comma before each row but the
    // first. The other fields are the same in each row, so the tests tell banners apart by ID
    // alone.
    static std::shared_ptr<const VxModule::Database::BannerData> Banners(int count) {
        std::string rows;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) rows += ",";
            rows += R"({"ID":)" + std::to_string(i) +
                    R"(,"Title":"t","BannerTypeID":3,"Url":"","GachaTypeID":0,"ImageID":"b"})";
        }
        return std::make_shared<const VxModule::Database::BannerData>(
            Dravo::Json::JsonNode::Parse(R"({"Banners":[)" + rows + "]}"));
    }
    // Each call makes its own canvas and list, so one test can hold a single-banner list and a
    // three-banner list side by side.
    BannerList& Show(int count) {
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        auto& list = *engine::Instantiate(*GetEngine().Resources().Load(ListPath), &canvas.transform())
                          .GetComponent<BannerList>();
        static_cast<Scene::IBannerList&>(list).ShowBannerData(Banners(count));
        RunFrames(2);
        return list;
    }
    static std::string Dots(const BannerList& list) {
        std::string shown;
        // A null dot row counts as not lit and still takes its place in the string, so positions
        // keep matching the pages.
        for (const auto& dot : list.DotRows()) shown += dot && dot->IsOn() ? "1" : "0";
        return shown;
    }
    static Ui::PageScrollRect& Pager(const BannerList& list) {
        return *list.GetComponentInChildren<Ui::PageScrollRect>();
    }
};

TEST_F(BannerListTest, ThreeBannersTurnEveryTenSecondsAndWrap) {
    auto& list = Show(3);
    auto& contents = *list.transform().Find("PageView")->Find("Contents");
    ASSERT_EQ(contents.childCount(), 3);
    EXPECT_EQ(contents.GetChild(2).GetComponent<BannerListRow>()->BannerProperty.Value()->ID(), 3);
    EXPECT_EQ(list.transform().Find("Dots")->childCount(), 3) << "the template's own dot is gone";
    EXPECT_EQ(Dots(list), "100");
    // The waits add up: the second dot at 10 seconds, the third at 20, and the first again at 30.
    const std::vector<std::pair<double, std::string>> steps{{10, "010"}, {10, "001"}, {10, "100"}};
    for (const auto& [seconds, dots] : steps) {
        RunFor(seconds);
        EXPECT_EQ(Dots(list), dots);
    }
    // The wrap sets the index back to 0; it does not run on to -3.
    EXPECT_EQ(Pager(list).PageIndex.Value(), 0);
}

TEST_F(BannerListTest, OneBannerStaysAndDragsBeyondThePagesShowTheEdges) {
    auto& single = Show(1);
    // This is the interval after which three banners would turn, so an unchanged index shows that
    // a single banner does not page.
    RunFor(10);
    EXPECT_EQ(Pager(single).PageIndex.Value(), 0);
    EXPECT_EQ(Dots(single), "1");

    auto& list = Show(3);
    // Three banners occupy pages 0, -1 and -2. At -5 the last dot stays lit, while at 1 no dot is
    // lit. No frame runs in between, so the dots follow the index at once.
    Pager(list).PageIndex.SetValue(-5);
    EXPECT_EQ(Dots(list), "001") << "past the last page";
    Pager(list).PageIndex.SetValue(1);
    EXPECT_EQ(Dots(list), "000") << "before the first page";
}

TEST_F(BannerListTest, ASecondValueRebuildsTheStripWithOnePageTimer) {
    auto& list = Show(3);
    RunFor(10);
    ASSERT_EQ(Dots(list), "010");
    // The strip stands on page -1 here. With two banners that page still exists, so the list keeps
    // it and lights the second dot.
    list.ShowBannerData(Banners(2));
    RunFrames(2);
    auto& contents = *list.transform().Find("PageView")->Find("Contents");
    ASSERT_EQ(contents.childCount(), 2) << "no rows of the first value stay";
    EXPECT_EQ(contents.GetChild(1).GetComponent<BannerListRow>()->BannerProperty.Value()->ID(), 2);
    EXPECT_EQ(list.transform().Find("Dots")->childCount(), 2);
    EXPECT_EQ(Dots(list), "01") << "the page the strip is on";
    // One page on per interval from there, wrapping after the second value's two pages.
    const std::vector<std::pair<double, std::int32_t>> steps{{10, 0}, {10, -1}, {10, 0}};
    // From page -1 the turns give 0, -1 and 0. A timer left over from the first value would turn
    // the strip twice per interval and bring it back to -1 at the first check.
    for (const auto& [seconds, page] : steps) {
        RunFor(seconds);
        EXPECT_EQ(Pager(list).PageIndex.Value(), page);
    }
    EXPECT_EQ(Dots(list), "10");
}

}  // namespace
}  // namespace Selvora::Scripts::Shop
