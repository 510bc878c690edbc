/*
 * Counts every reachability value except NotReachable as connected, and asks the engine again at
 * each call.
 */
#include "framework/core/container/SystemConnection.h"

#include "platform/engine/device/Application.h"

namespace Dravo::Di {

bool SystemConnection::Connected() { return !Disconnected(); }

bool SystemConnection::Disconnected() {
    return engine::Application::Current().internetReachability() ==
           engine::InternetReachability::NotReachable;
}

}  // namespace Dravo::Di
