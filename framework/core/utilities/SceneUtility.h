#pragma once

#include <string_view>

namespace Dravo::Utilities {

class SceneUtility {
public:
    // False when a scene of that name is loaded; otherwise starts loading it beside the loaded
    // scenes and returns true.
    static bool SingularLoadScene(std::string_view name);
};

}  // namespace Dravo::Utilities
