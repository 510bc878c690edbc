/*
 * Turns taps on one button into flips of the console's IsOpen flag, which the panel hook follows
 * to show or hide itself. Hook runs the whole setup: it drops the object outside debug builds,
 * checks what it was given, then builds one chain from click to interval to pair to flip. The two
 * hooks share nothing but the flag in the console's model. The chain is tied to this component, so
 * it ends with it.
 */
#include "devtools/console/DebugConsoleToggleHook.h"

#include <vector>

#include "devtools/console/DebugConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/Buffer.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/TimeInterval.h"
#include "platform/rx/operators/Where.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::Debugger {

void DebugConsoleToggleHook::Hook(lang::Object present, Di::BaseManager& baseManager) {
    (void)present;
    if (!engine::Engine::Current().App().isDebugBuild()) {
        engine::Destroy(&gameObject());
        return;
    }
    auto* console = dynamic_cast<DebugConsole*>(&baseManager);
    if (console == nullptr || _toggleButton.Get() == nullptr) {
        engine::Debug::LogError("DebugConsoleToggleHook: needs the console manager and the template's button");
        return;
    }
    if (_canvas.Get() != nullptr) _canvas->SetSortingOrder(SortingOrder);
    _debugConsole = console;
    console->ConsoleAction().IsOpen.Subscribe([](bool) {}).AddTo(*this);

    // Taps are a person's timing: measured on the unscaled clock, whatever the game's time scale.
    _toggleButton->OnClickAsObservable()
        .TimeInterval(rx::TimeKind::Unscaled)
        .Select([](const rx::TimeInterval<rx::Unit>& tap) { return tap.Interval * 1000.0; })
        .Buffer(2, 1)
        .Where([](const std::vector<double>& pair) {
            // Buffer(2, 1) slides by one tap, so each interval is tested first as the short one
            // and then as the pause. The limit itself counts as short: 251 then 250 flips, 250
            // then 250 does not.
            return pair.size() == 2 && pair[0] > DoubleClickInterval && pair[1] <= DoubleClickInterval;
        })
        .Subscribe([this](const std::vector<double>&) {
            if (DebugConsole* held = _debugConsole.Get()) {
                auto& open = held->ConsoleAction().IsOpen;
                open.SetValue(!open.Value());
            }
        })
        .AddTo(*this);
}

}  // namespace Dravo::Debugger
