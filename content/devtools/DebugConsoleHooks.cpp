/*
 * Builds the debug console's two hook templates and registers them under the header's paths. Each
 * builder receives a root object, hangs a screen-space canvas with its widgets under it, and
 * finally adds a hook component to the root and hands it pointers to what was built. The panel's
 * hook also gets two row templates, from which the console makes its rows.
 */
#include "content/devtools/DebugConsoleHooks.h"

#include <memory>
#include <string>

#include "devtools/console/DebugConsoleToggleHook.h"
#include "devtools/console/DebugConsoleUiHook.h"
#include "devtools/console/DebugConsoleView.h"
#include "devtools/console/DebugConsoleViewNode.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace Content::Devtools {

namespace {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto& child = engine::GameObject::Create(std::move(name), &parent.transform());
    auto* rect = child.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return child;
}

ui::Canvas& OverlayCanvas(engine::GameObject& object) {
    auto* canvas = object.AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    object.AddComponent<ui::GraphicRaycaster>();
    return *canvas;
}

// A row template starts hidden, so that the template itself never shows; the console clears the
// flag on each row it makes.
std::shared_ptr<const engine::Template> RowTemplate(std::string name, bool button) {
    // The flag is captured by value because the builder is stored in the template and runs after
    // this function has returned.
    return std::make_shared<const engine::Template>(name, [button](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 100});
        root.AddComponent<Dravo::Debugger::DebugConsoleViewNode>()->IsStartAtHide = true;
        if (button) root.AddComponent<ui::Button>()->SetTargetGraphic(root.AddComponent<ui::Image>());
        Child(root, "Text", {0, 0}, {980, 90}).AddComponent<ui::Text>();
    });
}

void Toggle(engine::GameObject& root) {
    auto& canvasObject = Child(root, "ToggleCanvas", {0, 0}, {1080, 1920});
    auto& canvas = OverlayCanvas(canvasObject);
    // Offsets count from the canvas centre: on 1080 by 1920 the left edge is at -540 and the top
    // at 960, so a 100-unit button here keeps 10 units clear of both.
    auto& buttonObject = Child(canvasObject, "ToggleButton", {-480, 900}, {100, 100});
    auto* button = buttonObject.AddComponent<ui::Button>();
    button->SetTargetGraphic(buttonObject.AddComponent<ui::Image>());
    auto* hook = root.AddComponent<Dravo::Debugger::DebugConsoleToggleHook>();
    hook->SetCanvas(&canvas);
    hook->SetToggleButton(button);
}

void Panel(engine::GameObject& root) {
    auto& canvasObject = Child(root, "PanelCanvas", {0, 0}, {1080, 1920});
    auto& canvas = OverlayCanvas(canvasObject);
    auto& scrollObject = Child(canvasObject, "ScrollView", {0, 0}, {1040, 1600});
    auto* scroll = scrollObject.AddComponent<ui::ScrollRect>();
    auto& content = Child(scrollObject, "Content", {0, 0}, {1040, 1600});
    // Child has already added the RectTransform, so this lookup finds one. The scroll rect and the
    // view share the same content object: one moves it, the other is given it as a GameObject.
    scroll->SetContent(content.GetComponent<ui::RectTransform>());
    auto* view = scrollObject.AddComponent<Dravo::Debugger::DebugConsoleView>();
    view->SetContent(&content);
    auto* hook = root.AddComponent<Dravo::Debugger::DebugConsoleUiHook>();
    hook->SetCanvas(&canvas);
    hook->SetScrollView(view);
    // The button template comes first and the text one second; only the first carries a Button and
    // its Image.
    hook->SetNodeTemplates(RowTemplate("ButtonNode", true), RowTemplate("TextNode", false));
}

}  // namespace

void RegisterDebugConsoleHooks(engine::Resources& resources) {
    // Passes the builders as functions, so registering creates no objects.
    resources.RegisterTemplate(std::string(ToggleHookPath), Toggle);
    resources.RegisterTemplate(std::string(PanelHookPath), Panel);
}

}  // namespace Content::Devtools
