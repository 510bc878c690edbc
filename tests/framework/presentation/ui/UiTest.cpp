/*
 * Checks the UI layer's building blocks: where the manager and its presenter sit in the object
 * tree, how a StackHandle is built, compared and fixed, which label receives a text, and how an
 * overlay canvas prepares itself. The handle value tests need no fixture; the others share UiTest,
 * whose base supplies the manager, the presenter, scene loading and frame stepping. Frames are
 * stepped explicitly with RunFrames, so the state before an object's first frame can be told apart
 * from the state after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "framework/core/container/Container.h"
#include "framework/presentation/ui/OverlayCanvas.h"
#include "framework/presentation/ui/StackHandle.h"
#include "framework/presentation/ui/StackHandleComponent.h"
#include "framework/presentation/ui/UiExtends.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "tests/framework/presentation/PresentationFixture.h"

namespace qx::testing {
namespace {

class UiTest : public PresentationTest {};

TEST_F(UiTest, TheManagerKeepsItsPresenterUnderThePersistentRoot) {
    auto& root = Dravo::Di::Container::GetRootObject();
    engine::Transform* manager = root.transform().Find("Ui (QX)");
    ASSERT_NE(manager, nullptr);
    engine::Transform* presenter = manager->Find("ScenePresenter");
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->GetComponent<URP::Scene::ScenePresenter>(), &Presenter());
    EXPECT_EQ(&Dravo::Di::DiExtends::GetManager<URP::Ui::Ui>(*this), &GetUi());

    // A scene change must replace neither object. Addresses are compared, so an equal but newly
    // made manager or presenter would fail here.
    RegisterScene("Next");
    LoadScene("Next");
    EXPECT_EQ(&Dravo::Di::DiExtends::GetManager<URP::Ui::Ui>(*this), &GetUi());
    EXPECT_EQ(&GetUi().ScenePresenter(), &Presenter());
}

TEST(StackHandleTest, TheGuidIsTheNameFollowedByTheId) {
    struct Case {
        const char* name;
        std::int32_t id;
        const char* guid;
    };
    // The guid is plain concatenation without a separator: the dash in DialogWindow-1234 is the
    // minus sign of the id, and id 56 gives DialogWindow56.
    const Case cases[] = {
        {"DialogWindow", -1234, "DialogWindow-1234"},
        {"DialogWindow", 56, "DialogWindow56"},
        {"", 7, "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(URP::Ui::StackHandle(c.name, c.id).Guid(), c.guid) << c.guid;
}

TEST(StackHandleTest, HandlesAreEqualByNameAndId) {
    const URP::Ui::StackHandle a("DialogWindow", 1);
    EXPECT_EQ(a, URP::Ui::StackHandle("DialogWindow", 1));
    EXPECT_NE(a, URP::Ui::StackHandle("DialogWindow", 2));
    EXPECT_NE(a, URP::Ui::StackHandle("dialogwindow", 1));
    EXPECT_EQ(a.GetHashCode(), URP::Ui::StackHandle("DialogWindow", 1).GetHashCode());
    EXPECT_EQ(URP::Ui::StackHandle("", 42).GetHashCode(), 42);
    // The handle a is listed twice, so three entries collapse to two. That works only while equal
    // handles also hash equally.
    std::unordered_set<URP::Ui::StackHandle> keys{a, URP::Ui::StackHandle("DialogWindow", 2), a};
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(UiTest, AHandleIsFixedAtItsFirstRead) {
    auto& object = engine::GameObject::Create("Panel");
    auto* component = object.AddComponent<URP::Ui::StackHandleComponent>();
    // This first read captures the object's name and instance id. The rename below comes after it,
    // so the component must go on returning Panel, and anything keyed by the handle still matches.
    const URP::Ui::StackHandle first = component->Handle();
    object.SetName("Renamed");
    EXPECT_EQ(component->Handle(), first);
    EXPECT_EQ(first.TemplateName(), "Panel");
    EXPECT_EQ(first.Uuid(), object.GetInstanceID());
}

TEST_F(UiTest, SetTextPrefersTheRichTextLabel) {
    struct Case {
        const char* name;
        bool rich;
        bool plain;
        bool childOnly;
    };
    const Case cases[] = {
        {"both", true, true, false},
        {"plain only", false, true, false},
        {"none", false, false, false},
        {"in an inactive child", true, false, true},
    };
    for (const Case& c : cases) {
        auto& object = engine::GameObject::Create("Label");
        auto& child = engine::GameObject::Create("Child", &object.transform());
        // The child is inactive, so the childOnly case also shows that the search in children
        // covers inactive objects.
        child.SetActive(false);
        auto& holder = c.childOnly ? child : object;
        auto* rich = c.rich ? holder.AddComponent<ui::RichText>() : nullptr;
        auto* plain = c.plain ? holder.AddComponent<ui::Text>() : nullptr;
        URP::Ui::UiExtends::SetText(object.transform(), "direct");
        // In the childOnly case the parent has no label, and the text deep must arrive through
        // this call. In the none case both calls have to return without a label to write to.
        URP::Ui::UiExtends::SetTextInChildren(object.transform(), c.childOnly ? "deep" : "direct");
        if (rich) {
            EXPECT_EQ(rich->text(), c.childOnly ? "deep" : "direct") << c.name;
        }
        // With both labels present the rich one takes the text and the plain one is left
        // untouched; it receives direct only when there is no rich label.
        if (plain) {
            EXPECT_EQ(plain->text(), c.rich ? "" : "direct") << c.name;
        }
    }
}

TEST_F(UiTest, AnOverlayCanvasSetsItselfUpAndFitsOnItsFirstFrame) {
    auto& parent = engine::GameObject::Create("Parent");
    auto& overlay = URP::Creator::OverlayCanvas::Create(&parent.transform(), "OverlayCanvas");
    EXPECT_EQ(overlay.gameObject().name(), "OverlayCanvas");
    EXPECT_EQ(overlay.transform().parent(), &parent.transform());
    auto* canvas = overlay.GetComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), ui::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(overlay.SortingOrder(), 200);
    EXPECT_NE(overlay.GetComponent<ui::GraphicRaycaster>(), nullptr);
    EXPECT_NE(overlay.CanvasGroup(), nullptr);

    // The panel is fully transparent (alpha 0) and is added to the canvas's own object, not to a
    // child.
    auto& panel = overlay.AddRaycastPanel();
    EXPECT_EQ(panel.color().a, 0);
    EXPECT_EQ(panel.color().r, 1);
    EXPECT_EQ(&panel.gameObject(), &overlay.gameObject());

    auto* scaler = overlay.GetComponent<ui::CanvasScaler>();
    // The resolution is not yet fitted at creation. Checking this first proves that the value 1000
    // below comes from the frame that runs in between.
    EXPECT_NE(scaler->referenceResolution().x, 1000);
    RunFrames(1);
    EXPECT_EQ(scaler->referenceResolution().x, 1000);
    EXPECT_EQ(overlay.GetComponent<ui::RectTransform>()->sizeDelta().y, 1000);
}

}  // namespace
}  // namespace qx::testing
