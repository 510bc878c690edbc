#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Chrome {

inline constexpr const char* HeaderPath = "UI/Chrome/Header";
inline constexpr const char* FooterPath = "UI/Chrome/Footer";
inline constexpr const char* HeadFootCameraPath = "UI/Chrome/HeadFootCamera";
inline constexpr const char* PopupContentsCameraPath = "UI/Chrome/PopupContentsCamera";
inline constexpr const char* HookPath = "Hook/SceneFlow/SceneChrome";

// What every screen has in common: the header (name, level and its gauge, money, dia, three
// ticket slots, the countdown), the footer (five tabs "Home", "Clothes", "Akiba", "Gacha",
// "Menu"), the two chrome cameras, and the scene flow's hook template carrying the six chrome
// hooks that add them, the music and the fade to every move.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Chrome
