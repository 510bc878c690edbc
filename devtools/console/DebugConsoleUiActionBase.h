#pragma once

#include <map>
#include <memory>
#include <string>

#include "devtools/console/DebugConsoleAction.h"
#include "devtools/console/ViewItem.h"
#include "platform/engine/objects/Handle.h"

namespace engine {
class GameObject;
}

namespace Dravo::Debugger {

// Makes the console's rows of one kind from the events of one bus, one row per key.
class DebugConsoleUiActionBase {
public:
    explicit DebugConsoleUiActionBase(Debugger::ViewItem item) : ViewItem(std::move(item)) {}
    virtual ~DebugConsoleUiActionBase() = default;
    DebugConsoleUiActionBase(const DebugConsoleUiActionBase&) = delete;
    DebugConsoleUiActionBase& operator=(const DebugConsoleUiActionBase&) = delete;

    // Starts receiving the bus's events, until the view item's disposer is destroyed.
    virtual void SetAction() = 0;

    const Debugger::ViewItem ViewItem;
    // Key to the row shown for it.
    std::map<std::string, engine::Handle<engine::GameObject>> UiDictionary;

protected:
    // Steps shared by both kinds: the duplicate check, the row, its removal on the event's
    // disposal and its visibility. Null when the event is ignored.
    engine::GameObject* MakeRow(DebugConsoleAction::IActionEvent& event,
                                const std::shared_ptr<DebugConsoleAction::IActionEvent>& keep);
};

}  // namespace Dravo::Debugger
