/*
 * Checks two questions about a screen point or pointer: whether it hits a graphic on the header
 * layer, and whether the pointer is over the interface at all. SetUp builds a canvas with a header
 * strip and a body square but no event system, so that each test can first check the answer
 * without one and then create it.
 */
#include <gtest/gtest.h>

#include "framework/presentation/gesture/PointerOver.h"
#include "platform/engine/device/Input.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

class PointerOverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The layer is given its name here, and the header is put on the same number below; the
        // body is left off it.
        ui::LayerMask::SetLayerName(8, "HeaderUI");
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        canvas.AddComponent<ui::GraphicRaycaster>();
        header = &engine::GameObject::Create("Header", &canvas.transform());
        auto* rect = header->AddComponent<ui::RectTransform>();
        // The anchors stretch the header across the top edge and the pivot hangs it from there, so
        // it is a strip 200 high that contains (540, 1800).
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 200});
        header->AddComponent<ui::Image>();
        header->SetLayer(8);
        auto& body = engine::GameObject::Create("Body", &canvas.transform());
        body.AddComponent<ui::RectTransform>()->SetSizeDelta({400, 400});
        body.AddComponent<ui::Image>();
    }

    engine::GameObject* header = nullptr;
};

TEST_F(PointerOverTest, OnlyHitsOnTheHeaderLayerCount) {
    EXPECT_FALSE(Dravo::Gesture::PointerOver::IsUiHit({540, 1800})) << "no event system";
    auto* events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    (void)events;
    EXPECT_TRUE(Dravo::Gesture::PointerOver::IsUiHit({540, 1800}));
    // This point lies on the body, which is a graphic but on another layer. The next one hits no
    // graphic.
    EXPECT_FALSE(Dravo::Gesture::PointerOver::IsUiHit({540, 960}));
    EXPECT_FALSE(Dravo::Gesture::PointerOver::IsUiHit({540, 100}));
}

TEST_F(PointerOverTest, APointerIsOverTheUiWhileSomethingIsSelectedOrTheFirstFingerIsOnAGraphic) {
    EXPECT_FALSE(Dravo::Gesture::PointerOver::IsPointerOverUi());
    auto* events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    EXPECT_FALSE(Dravo::Gesture::PointerOver::IsPointerOverUi()) << "no touch";
    events->PointerDown({540, 960});
    EXPECT_TRUE(Dravo::Gesture::PointerOver::IsPointerOverUi());
    // The finger is still down but has left the body, so the answer follows its current position
    // and not where it was pressed.
    events->PointerMove({540, 100});
    EXPECT_FALSE(Dravo::Gesture::PointerOver::IsPointerOverUi());
    events->PointerUp({540, 100});
    // With the finger lifted, the selection alone makes the answer true.
    events->SetSelectedGameObject(header);
    EXPECT_TRUE(Dravo::Gesture::PointerOver::IsPointerOverUi());
}

}  // namespace
}  // namespace qx::testing
