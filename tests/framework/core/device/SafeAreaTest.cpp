/*
 * Checks how a canvas is divided into a bottom band, a contents area and a top band according to
 * the screen's safe area. The order matters: the screen gets its safe area, InitRect takes it over
 * into the static SafeArea state, and a canvas made after that is split when its component starts.
 * Without a usable area the canvas keeps its children as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/device/SafeArea.h"
#include "framework/core/device/SafeAreaCanvas.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/support/EngineHarness.h"

namespace QuennelFramework::Utilities::iOS {
namespace {

class SafeAreaCanvasTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size and the native height agree at 2400, so the figures below are on one pixel
        // scale.
        engine::Screen::Current().SetSize(1080, 2400);
        engine::Screen::Current().SetNativeHeight(2400);
    }
    void TearDown() override {
        // The SafeArea state is static and outlives the engine. The last test makes its first
        // canvas without calling InitRect and relies on finding this cleared state.
        SafeArea::SetRect({});
        SafeArea::SetIsSafeAreaPlatform(false);
        EngineTest::TearDown();
    }

    // A canvas with two children, split once it starts.
    engine::GameObject& MakeCanvas(engine::Color color = engine::Color::clear()) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        engine::GameObject::Create("Header", &canvas.transform());
        engine::GameObject::Create("Body", &canvas.transform());
        // The children are made before this component, so they are in place to be moved when the
        // frame below starts it.
        canvas.AddComponent<SafeAreaCanvas>(color);
        RunFrames(1);
        return canvas;
    }

    // Lists the children in sibling order, so comparing the names checks their order as well.
    static std::vector<std::string> ChildNames(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < parent.childCount(); ++i)
            names.push_back(parent.GetChild(i).gameObject().name());
        return names;
    }
    static engine::Rect ScreenRect(const engine::Transform& parent, const char* name) {
        return ui::RectTransform::ScreenRectOf(parent.Find(name)->gameObject()).value();
    }
};

TEST_F(SafeAreaCanvasTest, SplitsTheCanvasIntoBandsAndContentsAlongTheSafeArea) {
    // The area starts at 100 and is 2200 high, so it ends at 2300 and leaves 100 free at each end
    // of the 2400.
    engine::Screen::Current().SetSafeArea({0, 100, 1080, 2200});
    SafeArea::InitRect();
    EXPECT_EQ(SafeArea::Rect(), (engine::Rect{0, 100, 1080, 2200}));
    EXPECT_TRUE(SafeArea::IsSafeAreaPlatform());

    const engine::Transform& canvas = MakeCanvas().transform();
    EXPECT_EQ(ChildNames(canvas),
              (std::vector<std::string>{"BottomSafeArea", "SafeAreaInnerContents", "TopSafeArea"}));
    const engine::Transform& contents = *canvas.Find("SafeAreaInnerContents");
    // The earlier children now sit under the contents area, in the order they had under the
    // canvas.
    EXPECT_EQ(ChildNames(contents), (std::vector<std::string>{"Header", "Body"}));

    const auto* bottom = canvas.Find("BottomSafeArea")->GetComponent<ui::RectTransform>();
    EXPECT_EQ(bottom->anchorMin(), (engine::Vector2{0, 0}));
    // Anchors are shares of the height: 100 / 2400 is about 0.0417 here, and 2300 / 2400 is about
    // 0.9583 for the top band. The tolerance covers the rounding to four places.
    EXPECT_NEAR(bottom->anchorMax().y, 0.0417, 1e-4);
    const auto* top = canvas.Find("TopSafeArea")->GetComponent<ui::RectTransform>();
    EXPECT_NEAR(top->anchorMin().y, 0.9583, 1e-4);
    EXPECT_EQ(top->anchorMax(), (engine::Vector2{1, 1}));

    // The anchors turned back into pixels must give the safe area again, from 100 and 2200 high.
    const engine::Rect inner = ScreenRect(canvas, "SafeAreaInnerContents");
    EXPECT_NEAR(inner.y, 100, 1e-2);
    EXPECT_NEAR(inner.height, 2200, 1e-2);
    EXPECT_NEAR(ScreenRect(contents, "Body").height, 2200, 1e-2);  // the old children follow
    EXPECT_NEAR(ScreenRect(canvas, "TopSafeArea").height, 100, 1e-2);

    EXPECT_EQ(canvas.Find("TopSafeArea")->GetComponent<ui::RawImage>(), nullptr);  // clear: no paint
    EXPECT_EQ(canvas.Find("BottomSafeArea")->GetComponent<ui::RawImage>(), nullptr);
}

TEST_F(SafeAreaCanvasTest, AColourPaintsBothBands) {
    engine::Screen::Current().SetSafeArea({0, 100, 1080, 2200});
    SafeArea::InitRect();
    const engine::Transform& canvas = MakeCanvas(engine::Color::black()).transform();
    for (const char* band : {"TopSafeArea", "BottomSafeArea"}) {
        const auto* image = canvas.Find(band)->GetComponent<ui::RawImage>();
        ASSERT_NE(image, nullptr) << band;
        EXPECT_EQ(image->color(), engine::Color::black()) << band;
    }
    // The colour is for the bands alone; the contents area gets no image.
    EXPECT_EQ(canvas.Find("SafeAreaInnerContents")->GetComponent<ui::RawImage>(), nullptr);
}

TEST_F(SafeAreaCanvasTest, WithoutASafeAreaTheCanvasIsLeftAlone) {
    const engine::Transform& before = MakeCanvas().transform();  // InitRect not called yet
    EXPECT_EQ(ChildNames(before), (std::vector<std::string>{"Header", "Body"}));

    // InitRect is called this time, but an area of height 0 doesn't count as a safe area, so this
    // canvas is left unsplit as well.
    engine::Screen::Current().SetSafeArea({0, 0, 1080, 0});
    SafeArea::InitRect();
    EXPECT_FALSE(SafeArea::IsSafeAreaPlatform());
    EXPECT_EQ(ChildNames(MakeCanvas().transform()), (std::vector<std::string>{"Header", "Body"}));
}

}  // namespace
}  // namespace QuennelFramework::Utilities::iOS
