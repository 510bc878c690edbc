#pragma once

namespace Dravo::Procedure::Scene {

// UnloadThis: the new scene loads beside the current ones and the old active scene unloads
// after the load. UnloadOthers: the new scene loads alone; the engine unloads every other scene
// (objects kept across loads, the managers among them, stay).
enum class NavigateOption { UnloadThis = 0, UnloadOthers = 1 };

}  // namespace Dravo::Procedure::Scene
