#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "framework/core/container/ModuleInject.h"
#include "framework/core/container/Scope.h"
#include "platform/engine/objects/Component.h"
#include "platform/lang/Object.h"

namespace Dravo::Di {

class Binder;

// Base of every manager the container makes. Its whole start-up runs when the component wakes,
// that is inside the request that adds it:
//   1. make the ModuleInject (ended with the manager's object) and the Scope
//   2. make sure the persistent root exists
//   3. InstallBindings  4. SetupLifeCycle
//   5. run the hook templates of "Hook/<type name>" with HookPresent()  6. Hooked
// A derived manager that overrides InstallBindings calls the base's first.
//
// A step that throws stops the start-up there. The manager is then half made: the container
// destroys it and passes the error to whoever asked, so the next request starts afresh.
class BaseManager : public engine::Component {
public:
    ModuleInject* inject() const { return inject_.get(); }
    Scope* scope() const { return scope_.get(); }

protected:
    virtual void InstallBindings(ModuleInject& inject) { (void)inject; }
    virtual void SetupLifeCycle(Scope& scope) { (void)scope; }
    // What every hook of this manager is given; here the manager itself, as
    // engine::Handle<BaseManager>.
    virtual lang::Object HookPresent();
    virtual void Hooked() {}

    void Awake() override;

private:
    friend class Binder;

    void StartUp();
    std::exception_ptr TakeStartUpFailure() { return std::exchange(startUpFailure_, nullptr); }

    std::shared_ptr<ModuleInject> inject_;
    std::unique_ptr<Scope> scope_;
    std::exception_ptr startUpFailure_;
};

}  // namespace Dravo::Di
