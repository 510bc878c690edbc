#pragma once

#include <string_view>

namespace engine {
class Resources;
}

namespace Content::Devtools {

// The debug console's hook templates under "Hook/DebugConsole": the toggle button and the panel
// with its button-row and text-row templates.
inline constexpr std::string_view ToggleHookPath = "Hook/DebugConsole/DebugConsoleToggle";
inline constexpr std::string_view PanelHookPath = "Hook/DebugConsole/DebugConsolePanel";

void RegisterDebugConsoleHooks(engine::Resources& resources);

}  // namespace Content::Devtools
