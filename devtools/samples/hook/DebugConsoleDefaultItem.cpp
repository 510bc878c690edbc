/*
 * Fills the debug console with a live frame rate and with buttons that navigate to scenes. Hook
 * builds an event object for a row, publishes it to the console's action and files its disposal in
 * items_, so disposing items_ takes the rows down again. A button carries its own copy of the
 * target path and passes it to Move when pressed.
 */
#include "devtools/samples/hook/DebugConsoleDefaultItem.h"

#include <charconv>
#include <memory>
#include <string>

#include "devtools/console/DebugConsole.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/reflection/EnumEntry.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/core/timers/Fps.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/EveryUpdate.h"

namespace Tutorial::Step3_Hook::Hook {

namespace {

using Dravo::Debugger::DebugConsoleAction;
namespace Flow = Dravo::Procedure::Scene;

// The shortest text that reads back as the same number, with a point whatever the device's
// culture.
std::string Invariant(float value) {
    // A float's shortest form needs far fewer than 32 characters. to_chars writes no terminating
    // zero, so the length comes from the returned end: 59.5f gives "59.5" and 60.0f gives "60".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void Move(const std::string& path) {
    Dravo::Di::DiExtends::GetManager<Flow::SceneFlow>(nullptr).NavigationService().Navigator().MoveNavigate.Execute(
        path, lang::Object::Make(std::string()), Flow::NavigateOption::UnloadThis);
}

}  // namespace

void DebugConsoleDefaultItem::Hook(lang::Object present, Dravo::Di::BaseManager& manager) {
    (void)present;
    // Only the debug console has the action the rows are published to; under another manager the
    // hook logs an error and adds nothing.
    auto* console = dynamic_cast<Dravo::Debugger::DebugConsole*>(&manager);
    if (console == nullptr) {
        engine::Debug::LogError("DebugConsoleDefaultItem: needs the debug console manager");
        return;
    }
    DebugConsoleAction& action = console->ConsoleAction();
    // The closure holds a shared pointer, so the event lives at least until items_ disposes it. A
    // row published without this call would not be disposed with the hook.
    auto keep = [this](const std::shared_ptr<DebugConsoleAction::IActionEvent>& item) {
        items_.Add(rx::Disposable::Create([item] { item->Dispose(); }));
    };

    // Refreshed every frame, even when the reading has not changed.
    auto fps = std::make_shared<DebugConsoleAction::TextEvent>("fps");
    auto counter = std::make_shared<Dravo::Utilities::Fps>();
    auto reading = std::make_shared<rx::ReadOnlyReactiveProperty<float>>(counter->Counter(FpsFrames));
    // The captures keep the row, the counter and the reading alive for as long as the subscription
    // runs.
    items_.Add(rx::EveryUpdate().Subscribe([fps, counter, reading](std::int64_t) {
        // Until the counter has given its first value the row shows "0".
        fps->Text.SetValueAndForceNotify(Invariant(reading->HasValue() ? reading->Value() : 0.0f));
    }));
    // Dropping the last pointer is not relied on to stop the counter; it is disposed explicitly
    // along with the rows.
    items_.Add(rx::Disposable::Create([counter] { counter->Dispose(); }));
    action.AddText.Publish(fps);
    keep(fps);

    for (const auto& entry : EnumEntries(SceneInfo::SceneEnum{})) {
        const std::string name(entry.Name);
        const std::string path = SceneInfo::SceneName(entry.Value);
        // The "scene_" and "stage_" prefixes keep a scene and a stage of the same name apart. The
        // path is captured by value because the loop's variable is gone by the time the button is
        // pressed.
        auto button = std::make_shared<DebugConsoleAction::ButtonEvent>("scene_" + name, "scene " + name,
                                                                         [path] { Move(path); });
        action.AddButton.Publish(button);
        keep(button);
    }
    // A stage name serves directly as the navigation path, whereas a scene's path is looked up
    // from its enum value.
    for (const std::string& stage : SceneInfo::StageNames()) {
        auto button = std::make_shared<DebugConsoleAction::ButtonEvent>("stage_" + stage, "stage " + stage,
                                                                         [stage] { Move(stage); });
        action.AddButton.Publish(button);
        keep(button);
    }
}

}  // namespace Tutorial::Step3_Hook::Hook
