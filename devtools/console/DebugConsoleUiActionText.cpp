/*
 * Turns each event on the AddText bus into a row whose label follows the event's Text property.
 * SetAction subscribes with the disposer object as owner, and MakeRow supplies the row or null for
 * a refused event.
 */
#include "devtools/console/DebugConsoleUiActionText.h"

#include <string>

#include "devtools/console/DebugConsole.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/Text.h"

namespace Dravo::Debugger {

void DebugConsoleUiActionText::SetAction() {
    DebugConsole* console = _item.Console.Get();
    engine::GameObject* disposer = _item.Disposer.Get();
    if (console == nullptr || disposer == nullptr) return;
    console->ConsoleAction()
        .AddText.ReceiveAsObservable()
        .Subscribe([this](const DebugConsoleAction::TextRef& event) {
            if (!event) return;
            engine::GameObject* row = MakeRow(*event, event);
            if (row == nullptr) return;
            row->SetName(event->Key() + ": Text");
            if (auto* label = row->GetComponentInChildren<ui::Text>(true)) {
                // The publisher can change Text at any time, so the label is reached through a
                // handle and checked on each change; the subscription itself ends with the row.
                engine::Handle<ui::Text> held(label);
                event->Text
                    .Subscribe([held](const std::string& text) {
                        if (ui::Text* shown = held.Get()) shown->SetText(text);
                    })
                    .AddTo(*row);
            }
        })
        .AddTo(*disposer);
}

}  // namespace Dravo::Debugger
