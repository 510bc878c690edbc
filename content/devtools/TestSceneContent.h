#pragma once

namespace engine {
class Engine;
}

namespace Content::Devtools {

// The framework's test scene: not in the game's scene list, reached only by booting into it.
inline constexpr const char* TestScenePath = "Scenes/Devtools/TestScene.scene";

// The scene, with one button per public operation of its controller, and the windows and screens
// it opens beside the dialog templates: "UI/Window/TutorialWindow", "UI/Window/HomeWindow",
// "FreeWindow", "HeaderScreen" and "FooterScreen".
void RegisterTestScene(engine::Engine& engine);

}  // namespace Content::Devtools
