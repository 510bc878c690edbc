/*
 * Gives UI tests a ready event system and short builders for canvases, images and buttons. SetUp
 * creates the event system, a test then makes a canvas and hangs widgets under it, and fingers are
 * sent through the events pointer. The builders return references to components, and the objects
 * are reached from those.
 */
#pragma once

#include <string>

#include "platform/engine/math/Rect.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {

// An engine with one event system on a 1080 x 1920 screen, and builders for canvases and widgets
// placed by their lower-left corner in canvas units.
class UiTest : public EngineTest {
protected:
    // A fixture that overrides SetUp has to call this one first, or events is still null when its
    // tests use it.
    void SetUp() override {
        EngineTest::SetUp();
        events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }

    static ui::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& object = engine::GameObject::Create(name);
        auto* canvas = object.AddComponent<ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object.AddComponent<ui::GraphicRaycaster>();
        return *canvas;
    }

    // With both anchors and the pivot at the lower-left corner, the anchored position is the
    // offset from the parent's lower-left corner and the size delta is the plain size. {100, 100,
    // 200, 100} covers x 100 to 300 and y 100 to 200 of the parent.
    static ui::RectTransform& Place(engine::GameObject& object, engine::Rect at) {
        auto* rect = object.AddComponent<ui::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({at.x, at.y});
        rect->SetSizeDelta({at.width, at.height});
        return *rect;
    }

    // Parent may be a game object or a component, since just its transform() is used.
    template <class Parent>
    static ui::Image& MakeImage(const std::string& name, Parent& parent, engine::Rect at) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
        Place(object, at);
        return *object.AddComponent<ui::Image>();
    }

    // The button sits on the same object as its image, so the image is what a finger hits and the
    // button is what answers.
    template <class Parent>
    static ui::Button& MakeButton(const std::string& name, Parent& parent, engine::Rect at) {
        ui::Image& image = MakeImage(name, parent, at);
        engine::GameObject& object = image.gameObject();
        return *object.AddComponent<ui::Button>();
    }

    ui::EventSystem* events = nullptr;
};

}  // namespace qx::testing
