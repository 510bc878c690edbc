#pragma once

namespace Dravo::Di {

// The device's reported internet reachability, read from the running engine.
class SystemConnection {
public:
    SystemConnection() = delete;

    static bool Connected();
    static bool Disconnected();
};

}  // namespace Dravo::Di
