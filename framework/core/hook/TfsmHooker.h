#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dravo::Procedure {
class Tfsm;
}

namespace Dravo::Hook {

// A registry of state machines that nothing fills: Create and Remove have no effect, and
// nothing calls Initialize.
class TfsmHooker {
public:
    static constexpr double NullCheckInterval = 2.0;

    TfsmHooker() = delete;

    static std::vector<std::pair<std::weak_ptr<const Procedure::Tfsm>, std::string>>& List();

    static void Create(std::string_view name, const Procedure::Tfsm& tfsm);
    static void Remove(const Procedure::Tfsm& tfsm);
    // Every NullCheckInterval seconds of game time, drops the pairs whose machine is gone.
    static void Initialize();
    static bool IsInitialized() { return Initialized(); }

private:
    static bool& Initialized();
};

}  // namespace Dravo::Hook
