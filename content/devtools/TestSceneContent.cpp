/*
 * Registers the framework's test scene with the window and bar templates it opens. Each template
 * is a function that fills an empty root when the engine instantiates it, and the scene builder
 * makes the controller first and then a canvas of buttons that call it. The sorting orders form
 * one stack: the scene's buttons at 0, the home window at 100, the free window at 200 and the
 * tutorial window at 300. A new window needs an order that fits into that stack.
 */
#include "content/devtools/TestSceneContent.h"

#include <functional>
#include <string>
#include <utility>

#include "devtools/testscene/TestScene.h"
#include "framework/presentation/screen/FreeScreen.h"
#include "framework/presentation/window/FreeWindow.h"
#include "framework/presentation/window/ModalWindow.h"
#include "framework/presentation/window/ModelessWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Content::Devtools {

namespace {

using Vorezi::Scene::TestScene;

// Shared by the windows and the scene's own canvas, so they differ in sorting order alone. The
// raycaster is needed for taps to reach the widgets on the canvas.
void WindowCanvas(engine::GameObject& root, int sortingOrder) {
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    root.AddComponent<ui::GraphicRaycaster>();
}

// A screen without a canvas of its own: it has just a rect, an image and the screen component, so
// it relies on being placed under a canvas.
void Bar(engine::GameObject& root, engine::Vector2 position) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({1080, 160});
    root.AddComponent<ui::Image>();
    root.AddComponent<Dravo::URP::Screen::FreeScreen>();
}

// One button per operation of the scene's controller, down the screen.
void Buttons(engine::GameObject& canvas, TestScene& scene) {
    // Each row pairs an object name, which is also the caption, with a member function of the
    // controller. Adding an operation takes one more row.
    const std::pair<const char*, void (TestScene::*)()> operations[] = {
        {"TutorialWindowButton", &TestScene::ShowTutorialWindow},
        {"ConfirmDialogButton", &TestScene::ShowConfirmDialog},
        {"EitherDialogButton", &TestScene::ShowEitherDialog},
        {"ProgressDialogButton", &TestScene::ShowProgressDialog},
        {"InputDialogButton", &TestScene::ShowInputDialog},
        {"RecursiveProcessDialogButton", &TestScene::ShowRecursiveProcessDialog},
        {"FreeWindowButton", &TestScene::ShowFreeWindow},
    };
    // Seven rows at steps of 200 give 720, 520, 320 and so on down to -480. Each button is 140
    // high, which leaves a gap of 60.
    float y = 720;
    for (const auto& [name, operation] : operations) {
        auto& object = engine::GameObject::Create(name, &canvas.transform());
        auto* rect = object.AddComponent<ui::RectTransform>();
        rect->SetAnchoredPosition({0, y});
        rect->SetSizeDelta({600, 140});
        auto* button = object.AddComponent<ui::Button>();
        button->SetTargetGraphic(object.AddComponent<ui::Image>());
        engine::GameObject::Create("Text", &object.transform()).AddComponent<ui::RichText>()->SetText(name);
        // The listener keeps a handle, not a reference, because a click could come after the
        // controller is gone. Get then returns null and the click does nothing.
        engine::Handle<TestScene> held(&scene);
        (void)button->onClick().AddListener([held, operation = operation] {
            if (TestScene* live = held.Get()) (live->*operation)();
        });
        y -= 200;
    }
}

}  // namespace

void RegisterTestScene(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(TestScene::TutorialWindowPath, [](engine::GameObject& root) {
        WindowCanvas(root, 300);
        root.AddComponent<Dravo::URP::Window::ModalWindow>();
    });
    resources.RegisterTemplate(TestScene::HomeWindowPath, [](engine::GameObject& root) {
        WindowCanvas(root, 100);
        root.AddComponent<Dravo::URP::Window::ModelessWindow>();
    });
    resources.RegisterTemplate(TestScene::FreeWindowPath, [](engine::GameObject& root) {
        WindowCanvas(root, 200);
        root.AddComponent<Dravo::URP::Window::FreeWindow>();
    });
    // The header and footer differ in the sign of their height. At 880 a bar 160 high spans 800 to
    // 960, flush with the top edge of a view 1920 high.
    resources.RegisterTemplate(TestScene::HeaderScreenPath, [](engine::GameObject& root) { Bar(root, {0, 880}); });
    resources.RegisterTemplate(TestScene::FooterScreenPath, [](engine::GameObject& root) { Bar(root, {0, -880}); });

    // The controller is added before the buttons because each button takes a handle to it. The
    // canvas is a child of the controller's object, so the two go together.
    engine.Scenes().Register(TestScenePath, [](engine::Scene) {
        auto& root = engine::GameObject::Create("TestScene");
        auto* scene = root.AddComponent<TestScene>();
        auto& canvas = engine::GameObject::Create("TestSceneCanvas", &root.transform());
        WindowCanvas(canvas, 0);
        Buttons(canvas, *scene);
    });
}

}  // namespace Content::Devtools
