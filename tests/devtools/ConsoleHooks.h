#pragma once

#include <memory>

#include "devtools/console/DebugConsoleToggleHook.h"
#include "devtools/console/DebugConsoleUiHook.h"
#include "devtools/console/DebugConsoleView.h"
#include "devtools/console/DebugConsoleViewNode.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::Debugger::Testing {

// The console's hook templates, as small as the hooks allow: a toggle with its button, and a
// panel whose rows are a button with a label or a bare label.
inline void RegisterHooks(engine::Resources& resources) {
    resources.RegisterTemplate("Hook/DebugConsole/Toggle", [](engine::GameObject& root) {
        auto& canvas = engine::GameObject::Create("ToggleCanvas", &root.transform());
        auto& button = engine::GameObject::Create("ToggleButton", &canvas.transform());
        auto* hook = root.AddComponent<DebugConsoleToggleHook>();
        hook->SetCanvas(canvas.AddComponent<ui::Canvas>());
        hook->SetToggleButton(button.AddComponent<ui::Button>());
    });
    resources.RegisterTemplate("Hook/DebugConsole/Panel", [](engine::GameObject& root) {
        auto& canvas = engine::GameObject::Create("PanelCanvas", &root.transform());
        auto& content = engine::GameObject::Create("Content", &canvas.transform());
        auto* view = canvas.AddComponent<DebugConsoleView>();
        // Rows are expected as children of this object; the console tests list them from here.
        view->SetContent(&content);
        auto row = [](bool button) {
            // The flag is captured by value because the inner builder runs whenever a row is
            // instantiated, long after this lambda has returned.
            return std::make_shared<const engine::Template>("Row", [button](engine::GameObject& node) {
                // Rows start hidden, so tests run a frame before they expect one to be active.
                node.AddComponent<DebugConsoleViewNode>()->IsStartAtHide = true;
                if (button) node.AddComponent<ui::Button>();
                // Both kinds of row carry the label as a child, which is why tests search the
                // children for the text.
                engine::GameObject::Create("Label", &node.transform()).AddComponent<ui::Text>();
            });
        };
        auto* hook = root.AddComponent<DebugConsoleUiHook>();
        hook->SetCanvas(canvas.AddComponent<ui::Canvas>());
        hook->SetScrollView(view);
        hook->SetNodeTemplates(row(true), row(false));
    });
}

}  // namespace Dravo::Debugger::Testing
