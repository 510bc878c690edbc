/*
 * Keeps the bus in a function-local static, so publishers and receivers meet on the same object.
 */
#include "framework/core/hook/NavigationHooker.h"

namespace Dravo::Hook {

Event::AsyncEventBus<std::shared_ptr<Procedure::Scene::INavigationArgumentHook>>&
NavigationHooker::NavigationArgumentReplaceAsyncEventBus() {
    static Event::AsyncEventBus<std::shared_ptr<Procedure::Scene::INavigationArgumentHook>> bus;
    return bus;
}

}  // namespace Dravo::Hook
