/*
 * Follows a finger from press to release and checks when it becomes a drag, who hears of it and
 * when it still counts as a click. The first test puts a Recorder on a full-screen image and
 * compares its journal, so the order of the calls matters as much as their number. The second puts
 * a button inside a scroll view, where one finger could serve either, and reads the clicks and the
 * content's position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects/Objects.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

// Records what reaches it; optionally switches the drag threshold off.
class Recorder : public engine::Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IInitializePotentialDragHandler,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler {
public:
    Recorder(std::vector<std::string>& journal, bool noThreshold)
        : journal_(journal), noThreshold_(noThreshold) {}
    void OnPointerDown(ui::PointerEventData&) override { journal_.push_back("down"); }
    void OnPointerUp(ui::PointerEventData&) override { journal_.push_back("up"); }
    void OnInitializePotentialDrag(ui::PointerEventData& e) override {
        journal_.push_back("init");
        // This call comes after the press and before any move, so the switch already holds for the
        // first move.
        if (noThreshold_) e.useDragThreshold = false;
    }
    void OnBeginDrag(ui::PointerEventData& e) override { journal_.push_back("begin " + Delta(e)); }
    void OnDrag(ui::PointerEventData& e) override { journal_.push_back("drag " + Delta(e)); }
    void OnEndDrag(ui::PointerEventData& e) override { journal_.push_back("end " + Delta(e)); }

private:
    // The fraction is cut off, which loses nothing with the whole-pixel moves used here.
    static std::string Delta(const ui::PointerEventData& e) {
        return std::to_string(static_cast<int>(e.delta.x)) + "," +
               std::to_string(static_cast<int>(e.delta.y));
    }
    // Held by reference, so the vector has to outlive the component; the fixture owns it.
    std::vector<std::string>& journal_;
    bool noThreshold_;
};

class DragTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    ui::Canvas* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DragTest, ADragBeginsAtTheThresholdUnlessAHandlerSwitchesItOff) {
    struct Case {
        bool noThreshold;
        std::vector<std::string> expected;
    };
    // With the threshold, the move to 104 is silent and the move to 110, exactly 10 pixels from
    // the press, begins the drag. Its delta is 6, counted from the last move and not from the
    // press. The first drag call follows in the same move, and on release the up comes before the
    // end.
    const Case cases[] = {
        {false, {"down", "init", "begin 6,0", "drag 6,0", "drag 3,0", "up", "end 3,0"}},
        {true, {"down", "init", "begin 4,0", "drag 4,0", "drag 6,0", "drag 3,0", "up", "end 3,0"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        auto& pad = MakeImage("Pad", *canvas, {0, 0, 1080, 1920});
        pad.gameObject().AddComponent<Recorder>(journal, c.noThreshold);
        events->PointerDown({100, 100});
        events->PointerMove({104, 100});  // under the 10-pixel threshold
        events->PointerMove({110, 100});
        events->PointerMove({113, 100});
        events->PointerUp({113, 100});  // the end keeps the last move's delta
        EXPECT_EQ(journal, c.expected) << "noThreshold " << c.noThreshold;
        // No frame runs between the cases, so the pad is removed at once and the next case has the
        // canvas to itself.
        engine::DestroyImmediate(&pad.gameObject());
    }
}

TEST_F(DragTest, ADragOverAButtonInAScrollViewScrollsAndCancelsTheClick) {
    auto& view = engine::GameObject::Create("View", &canvas->transform());
    Place(view, {0, 0, 1080, 1000});
    view.AddComponent<ui::Image>();
    auto* scroll = view.AddComponent<ui::ScrollRect>();
    auto& content = engine::GameObject::Create("Content", &view.transform());
    // The content is 2000 high in a view of 1000, so 1000 units are hidden. At y = -1000 the top
    // edges meet, which is normalized position 1; at y = 0 the bottom edges meet, which is 0.
    scroll->SetContent(&Place(content, {0, -1000, 1080, 2000}));
    scroll->SetHorizontal(false);
    ui::Button& row = MakeButton("Row", content, {0, 1500, 1080, 200});
    int clicks = 0;
    row.onClick().AddListener([&] { ++clicks; });

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    events->Drag({500, 600}, {530, 800});  // pressed on the row, which sits at 500..700
    EXPECT_EQ(clicks, 0);
    // The content follows the full 200 pixels upwards, from -1000 to -800, with the threshold not
    // taken off. The 30 pixels sideways are dropped because horizontal scrolling is off. 800 of
    // the 1000 hidden units remain, hence 0.8 below.
    EXPECT_EQ(content.GetComponent<ui::RectTransform>()->anchoredPosition(), (engine::Vector2{0, -800}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.8f);
    EXPECT_FALSE(scroll->dragging());

    // A finger that stays within the threshold still clicks the row.
    events->Drag({500, 800}, {505, 800});
    // The row has moved up with the content to 700..900, so a press at 800 still lands on it.
    EXPECT_EQ(clicks, 1);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(content.GetComponent<ui::RectTransform>()->anchoredPosition(), (engine::Vector2{0, 0}));
    scroll->SetVertical(false);
    // Both directions are off now, so even a drag of 500 pixels leaves the content where it was
    // set.
    events->Drag({500, 600}, {500, 100});
    EXPECT_EQ(content.GetComponent<ui::RectTransform>()->anchoredPosition(), (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace qx::testing
