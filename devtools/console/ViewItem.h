#pragma once

#include <memory>

#include "devtools/console/DebugConsole.h"
#include "devtools/console/DebugConsoleView.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"

namespace Dravo::Debugger {

// What a row maker needs: the console whose bus it reads, the object whose destruction ends its
// subscription, the view to make rows in and the row template.
struct ViewItem {
    ViewItem(DebugConsole& console, engine::GameObject& disposer, DebugConsoleView* view,
             std::shared_ptr<const engine::Template> nodeTemplate)
        : Console(&console), Disposer(&disposer), DebugConsoleView(view), NodeTemplate(std::move(nodeTemplate)) {}

    engine::Handle<DebugConsole> Console;
    engine::Handle<engine::GameObject> Disposer;
    engine::Handle<Debugger::DebugConsoleView> DebugConsoleView;
    std::shared_ptr<const engine::Template> NodeTemplate;
};

}  // namespace Dravo::Debugger
