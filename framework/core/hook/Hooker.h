#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/lang/Object.h"

namespace Dravo::Di {
class BaseManager;
}

namespace Dravo::Hook {

// A hook of a manager's hook template: called once while the manager starts up, in ascending
// LoadingOrder among the hooks of its template, or destroyed instead when switched off.
// Both values are set by the template that builds it.
class Hooker : public engine::Component {
public:
    bool CanLoading = true;

    int LoadingOrder() const { return loadingOrder_; }
    void SetLoadingOrder(int order) { loadingOrder_ = order; }

    // 0 for this same hook, 1 for none, else the comparison of the loading orders.
    virtual int CompareTo(const Hooker* other) const;
    // `present` is the manager's HookPresent() (the manager itself unless it says otherwise).
    virtual void Hook(lang::Object present, Di::BaseManager& manager) = 0;

private:
    int loadingOrder_ = 0;
};

}  // namespace Dravo::Hook
