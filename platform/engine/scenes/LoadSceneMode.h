#pragma once

namespace engine {

// Single: the new scene replaces every loaded scene (the persistent scene stays).
// Additive: the new scene loads beside the loaded ones.
enum class LoadSceneMode { Single, Additive };

}  // namespace engine
