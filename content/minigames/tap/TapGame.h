#pragma once

namespace engine {
class Engine;
}

namespace Content::MiniGames::Tap {

// The walker template, whose instances the tutorial waits on as "SdActor(Clone)".
inline constexpr const char* SdActorPath = "Prefabs/TapGame/SdActor";

// The tapping-game scene: the five modules and three walk areas, the spawn clock and walker
// count, the back button "BackButton", the fever frames "NormalFrame" (with the fever button
// "btnCalling") and "ItemTimerFrame", the fever character, the video button and the menu canvas
// for the level-up and video panels; the walker template and the atlas "Sprites/TapGameEnemies".
void RegisterTapGame(engine::Engine& engine);

}  // namespace Content::MiniGames::Tap
