#pragma once

#include "platform/rx/disposables/CompositeDisposable.h"

namespace Dravo::Di {

// What a manager is given to install its bindings with. It offers nothing to add; it ends with
// the manager's object.
class ModuleInject {
public:
    ModuleInject() = default;
    ModuleInject(const ModuleInject&) = delete;
    ModuleInject& operator=(const ModuleInject&) = delete;

    void Dispose() { disposables_.Dispose(); }
    bool IsDisposed() const { return disposables_.IsDisposed(); }

private:
    rx::CompositeDisposable disposables_;
};

}  // namespace Dravo::Di
