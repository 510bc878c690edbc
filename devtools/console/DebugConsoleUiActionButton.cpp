/*
 * Turns each event on the AddButton bus into a clickable row. SetAction subscribes once, with the
 * disposer object as the subscription's owner; MakeRow does the common work and the handler here
 * adds the name, the label and the click. Label and button are each optional in the template.
 */
#include "devtools/console/DebugConsoleUiActionButton.h"

#include "devtools/console/DebugConsole.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::Debugger {

void DebugConsoleUiActionButton::SetAction() {
    DebugConsole* console = _item.Console.Get();
    engine::GameObject* disposer = _item.Disposer.Get();
    if (console == nullptr || disposer == nullptr) return;
    console->ConsoleAction()
        .AddButton.ReceiveAsObservable()
        .Subscribe([this](const DebugConsoleAction::ButtonRef& event) {
            if (!event) return;
            engine::GameObject* row = MakeRow(*event, event);
            if (row == nullptr) return;
            row->SetName(event->Key() + ":" + event->DisplayText + " Button");
            if (auto* label = row->GetComponentInChildren<ui::Text>(true)) label->SetText(event->DisplayText);
            if (auto* button = row->GetComponentInChildren<ui::Button>(true)) {
                button->OnClickAsObservable()
                    .Subscribe([event](rx::Unit) {
                        // The captured event keeps the action callable after the publisher lets go
                        // of its handle; an empty action makes the click do nothing.
                        if (event->Action) event->Action();
                    })
                    .AddTo(*row);
            }
        })
        .AddTo(*disposer);
}

}  // namespace Dravo::Debugger
