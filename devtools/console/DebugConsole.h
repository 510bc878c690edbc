#pragma once

#include "devtools/console/DebugConsoleAction.h"
#include "framework/core/container/BaseManager.h"
#include "platform/engine/objects/Handle.h"

namespace engine {
class GameObject;
}

namespace Dravo::Debugger {

// The debug console's manager. It exists in every build: during every scene move, once the new
// scene has loaded, it makes sure the scenes have an input event system. Its two views (the
// toggle and the panel, hook templates under "Hook/DebugConsole") remove themselves unless the
// engine reports a debug build.
class DebugConsole : public Di::BaseManager {
public:
    // The engine runs it once after the first scene has loaded.
    static void Initialize();

    // The last event-system object the console made; null when it made none.
    engine::GameObject* DefaultEventSystem() const { return defaultEventSystem_.Get(); }
    DebugConsoleAction& ConsoleAction() { return consoleAction_; }

    // Both an event system and a standalone input module somewhere in the loaded scenes, or else
    // a new "EventSystem" object holding whichever of the two is missing.
    void CreateEventSystem();

protected:
    void InstallBindings(Di::ModuleInject& inject) override;

private:
    engine::Handle<engine::GameObject> defaultEventSystem_;
    DebugConsoleAction consoleAction_;
};

}  // namespace Dravo::Debugger
