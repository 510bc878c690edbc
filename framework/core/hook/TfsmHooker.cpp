/*
 * Keeps a process-wide list of machines by weak pointer, so being listed does not keep a machine
 * alive, and can start a timer that clears out dead entries.
 */
#include "framework/core/hook/TfsmHooker.h"

#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Timer.h"

namespace Dravo::Hook {

std::vector<std::pair<std::weak_ptr<const Procedure::Tfsm>, std::string>>& TfsmHooker::List() {
    static std::vector<std::pair<std::weak_ptr<const Procedure::Tfsm>, std::string>> list;
    return list;
}

bool& TfsmHooker::Initialized() {
    static bool initialized = false;
    return initialized;
}

void TfsmHooker::Create(std::string_view name, const Procedure::Tfsm& tfsm) {
    (void)name;
    (void)tfsm;
}

void TfsmHooker::Remove(const Procedure::Tfsm& tfsm) { (void)tfsm; }

void TfsmHooker::Initialize() {
    // Static, so the subscription outlives this call and the timer keeps its owner.
    static rx::Disposable check;
    check = rx::Interval(NullCheckInterval).Subscribe([](std::int64_t) {
        std::erase_if(List(), [](const auto& pair) { return pair.first.expired(); });
    });
    Initialized() = true;
}

}  // namespace Dravo::Hook
