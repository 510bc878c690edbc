#pragma once

#include <string_view>

#include "platform/lang/Object.h"

namespace Dravo::Di {
class BaseManager;
}

namespace Dravo::Hook {

class ManagerHooker {
public:
    static constexpr std::string_view DefaultPath = "Hook";

    ManagerHooker() = delete;

    // Runs the hook templates of "Hook/<short name of the manager's type>", in the resource
    // loader's order, one template at a time: instantiate it under the manager (keeping its world
    // placement), rename "(Clone)" to "Hooker", then call its active hooks in ascending
    // LoadingOrder with `hook` and the manager, destroying the switched-off ones instead. A hook
    // that throws stops everything after it; the error leaves this call.
    static void Instantiate(Di::BaseManager& baseManager, const lang::Object& hook);
};

}  // namespace Dravo::Hook
