#pragma once

#include <string>

#include "framework/core/scene/INavigationArgument.h"
#include "platform/rx/disposables/Disposable.h"

namespace Content::Samples {

// Logs every navigation event of scene flow, with its scenes and argument, followed by the
// managers under the persistent root:
//   NavigationTrace: Navigated before "" after "Scenes/Boot.scene" argument ""
//   NavigationTrace: managers under DontDestroyedManager (QX): SceneFlow (QX)
// Make it once the engine has booted (making it earlier would make scene flow before the content
// has registered its hooks); it listens until it is destroyed.
class NavigationTrace {
public:
    NavigationTrace();

    // The argument as quoted text when it is text, else "(none)" or "(object)".
    static std::string Describe(const Dravo::Procedure::Scene::INavigationArgument& navigation);
    // The persistent root's name, a colon, and the names of its children joined by ", ".
    static std::string Managers();

private:
    rx::Disposable subscription_;
};

}  // namespace Content::Samples
