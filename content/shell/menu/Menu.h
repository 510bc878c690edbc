#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Menu {

inline constexpr const char* TakeoverPanelPath = "UI/Menu/TakeoverPanel";
inline constexpr const char* TakeoverCompPanelPath = "UI/Menu/TakeoverCompPanel";
inline constexpr const char* TermsListPanelPath = "UI/Menu/TermsListPanel";
inline constexpr const char* DeviceChangePanelPath = "UI/Menu/DeviceChangePanel";

// The menu scene and its panels: the take-over password and code, the list of legal texts (which
// opens the title's terms panel), and the device-change popup, which no screen opens.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Menu
