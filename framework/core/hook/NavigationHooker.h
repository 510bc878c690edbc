#pragma once

#include <memory>

#include "framework/core/event/AsyncEventBus.h"

namespace Dravo::Procedure::Scene {
class INavigationArgumentHook;
}

namespace Dravo::Hook {

// Where each new navigation argument is announced, so that receivers may put another object in
// place of its argument. Made on first use; lives for the process.
class NavigationHooker {
public:
    NavigationHooker() = delete;

    static Event::AsyncEventBus<std::shared_ptr<Procedure::Scene::INavigationArgumentHook>>&
    NavigationArgumentReplaceAsyncEventBus();
};

}  // namespace Dravo::Hook
