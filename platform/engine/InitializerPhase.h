#pragma once

namespace engine {

// When a static initialiser runs: before the first scene loads, or right after it has loaded.
enum class InitializerPhase { BeforeSceneLoad, AfterSceneLoad };

}  // namespace engine
