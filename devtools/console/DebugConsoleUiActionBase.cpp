/*
 * Holds the steps both kinds of row share, from a published event to a visible row that follows
 * it. MakeRow refuses a key already in UiDictionary, makes the row under the view's content,
 * records it and then ties it to the event's disposal and visibility. The subscriptions belong to
 * the row, so they go when it is destroyed. Callers get a null row for a refused event and must
 * stop there.
 */
#include "devtools/console/DebugConsoleUiActionBase.h"

#include <string>

#include "devtools/console/DebugConsoleView.h"
#include "devtools/console/DebugConsoleViewNode.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::Debugger {

engine::GameObject* DebugConsoleUiActionBase::MakeRow(DebugConsoleAction::IActionEvent& event,
                                                      const std::shared_ptr<DebugConsoleAction::IActionEvent>& keep) {
    const std::string key = event.Key();
    if (UiDictionary.contains(key)) {
        engine::Debug::LogWarning("DebugConsoleに指定されたキーが重複しています " + key);
        return nullptr;
    }
    DebugConsoleView* view = ViewItem.DebugConsoleView.Get();
    if (view == nullptr || view->Content() == nullptr || !ViewItem.NodeTemplate) {
        engine::Debug::LogError("DebugConsole: the panel has no content object or row template for " + key);
        return nullptr;
    }
    engine::GameObject& row = engine::Instantiate(*ViewItem.NodeTemplate, &view->Content()->transform());
    // With the flag left set, the node would switch the row off again at each SetActive(true)
    // below.
    if (auto* node = row.GetComponent<DebugConsoleViewNode>()) node->IsStartAtHide = false;
    // Recorded before the subscriptions, because the disposal handler finds the row through this
    // entry. Erasing it there frees the key for a later event.
    UiDictionary.emplace(key, engine::Handle<engine::GameObject>(&row));

    event.IsDestroied()
        .AsObservable()
        .Where([](bool destroyed) { return destroyed; })
        .Subscribe([this, key](bool) {
            auto found = UiDictionary.find(key);
            if (found == UiDictionary.end()) return;
            engine::Destroy(found->second.Get());
            UiDictionary.erase(found);
        })
        .AddTo(row);
    event.IsHide().Subscribe([&row](bool hide) { row.SetActive(!hide); }).AddTo(row);
    // The next frame shows the row once more, in case something hid it meanwhile; a hidden
    // event's row stays hidden.
    rx::NextFrame()
        .Subscribe([&row, keep](rx::Unit) {
            // Holding the shared handle keeps the event alive until this check, even if the
            // publisher has dropped its own.
            if (!keep->IsHide().Value()) row.SetActive(true);
        })
        .AddTo(row);
    return &row;
}

}  // namespace Dravo::Debugger
