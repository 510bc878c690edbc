/*
 * Checks that fingers reach scene objects with colliders through a camera that carries a
 * raycaster. The fixture places two boxes, each with a Recorder that writes to one shared journal,
 * and the tests turn world points into screen points before sending them to the event system. The
 * journal's order then shows which object was entered, pressed and released. Canvases are added on
 * top to show that UI comes before the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/physics/Physics2DRaycaster.h"
#include "tests/platform/ui/UiFixture.h"

namespace ui {
namespace {

// What a scene object is told, as "<name> down" and so on.
class Recorder final : public engine::Component, public IPointerDownHandler, public IPointerUpHandler,
                       public IPointerEnterHandler {
public:
    // Has to be set before the first pointer event, since the handlers write through it without a
    // check; Box does so as it adds the component.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { journal->push_back(name() + " down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back(name() + " up"); }
    void OnPointerEnter(PointerEventData&) override { journal->push_back(name() + " enter"); }
};

// Two boxes in front of an orthographic camera; fingers are placed by world points.
class ObjectPointerEventsTest : public qx::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& eye = engine::GameObject::Create("Camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = eye.AddComponent<Camera>();
        camera->SetMainCamera(true);
        raycaster = eye.AddComponent<Physics2DRaycaster>();
        // Boxes of side 1 with centres 2 apart leave a gap of one unit, so a finger going from A
        // to B crosses empty space.
        Box("A", {0, 0, 0});
        Box("B", {2, 0, 0});
    }
    void Box(const std::string& name, engine::Vector3 at) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        object.AddComponent<Recorder>()->journal = &journal;
    }
    // Goes through the same camera that does the picking, so the tests need not know its view
    // size. The depth is dropped because a finger has just x and y.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    Camera* camera = nullptr;
    Physics2DRaycaster* raycaster = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ObjectPointerEventsTest, ATapOnABoxReachesItsObjectAndNoOther) {
    (void)events->Tap(Screen({0.2f, -0.3f, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A down", "A up"}));
    journal.clear();
    (void)events->Tap(Screen({5, 0, 0}));
    EXPECT_TRUE(journal.empty()) << "nothing is there";
}

TEST_F(ObjectPointerEventsTest, AFingerMovingAcrossBoxesEntersEachOnce) {
    events->Drag(Screen({0, 0, 0}), Screen({2, 0, 0}), 8);
    // The release goes to A, which took the press, although the finger is over B by then. B is
    // entered but never pressed, so it gets neither down nor up.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A down", "B enter", "A up"}));
}

TEST_F(ObjectPointerEventsTest, AUiGraphicOnTopOrNoRaycasterKeepsTheBoxesUntouched) {
    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Cover", canvas, {0, 0, 1080, 1920});
    (void)events->Tap(Screen({0, 0, 0}));
    EXPECT_TRUE(journal.empty()) << "the canvas is over the world";
    // The cover is taken away before the raycaster is switched off, so the second silence can have
    // just one cause.
    canvas.gameObject().SetActive(false);
    raycaster->SetEnabled(false);
    (void)events->Tap(Screen({0, 0, 0}));
    EXPECT_TRUE(journal.empty()) << "no camera picks scene objects";
    raycaster->SetEnabled(true);
    (void)events->Tap(Screen({0, 0, 0}));
    // With both obstacles gone the same tap arrives, which proves that the point was right all
    // along.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A down", "A up"}));
}

// A scene object is aimed at by its collider, as a finger would land on it through the camera:
// tapping it by object reaches it, a canvas over it blocks it, and without a camera to pick it
// it is not shown.
TEST_F(ObjectPointerEventsTest, ABoxTappedByItsObjectIsReachedThroughTheCamera) {
    engine::GameObject& b = *engine::GameObject::Find("B");
    const TapResult tap = events->Tap(b);
    EXPECT_TRUE(tap.reached()) << tap.Describe();
    // Compared before the next tap, which adds its own entries to the same journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"B enter", "B down", "B up"}));
    EXPECT_TRUE(events->Tap(Screen({2, 0, 0})).reached()) << "a tap at its point reports it too";

    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Cover", canvas, {0, 0, 1080, 1920});
    // Aimed at the box by object as before, but now the full-screen image is hit first.
    const TapResult covered = events->Probe(b);
    EXPECT_EQ(covered.outcome, TapOutcome::Blocked) << covered.Describe();
    canvas.gameObject().SetActive(false);
    raycaster->SetEnabled(false);
    // Not Blocked: nothing lies over the box, but no raycaster is left that could pick it.
    EXPECT_EQ(events->Probe(b).outcome, TapOutcome::NotShown);
}

}  // namespace
}  // namespace ui
