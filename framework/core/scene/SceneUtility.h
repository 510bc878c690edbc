#pragma once

#include <string>
#include <string_view>

namespace Dravo::Procedure::Scene {

// Scene names as moves receive them: a bare name ("Home") or a path with folders and the
// scene-file extension ("Scenes/Home.scene").
class SceneUtility {
public:
    // Contains the scene-file extension, dot included.
    static bool IsScenePath(std::string_view str);
    // The last component without folders and extension: "Scenes/Home.scene" -> "Home".
    static std::string FileName(std::string_view path);
};

}  // namespace Dravo::Procedure::Scene
