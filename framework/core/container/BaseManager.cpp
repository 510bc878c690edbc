/*
 * Runs a manager's start-up inside Awake and holds back what it throws, until Binder::AddManager
 * takes the error, discards the object and rethrows.
 */
#include "framework/core/container/BaseManager.h"

#include "framework/core/container/Container.h"
#include "framework/core/hook/ManagerHooker.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::Di {

lang::Object BaseManager::HookPresent() { return lang::Object::Make(engine::Handle<BaseManager>(this)); }

void BaseManager::Awake() {
    // The engine would only log an exception leaving Awake; it is kept for the container instead.
    try {
        StartUp();
    } catch (...) {
        startUpFailure_ = std::current_exception();
    }
}

void BaseManager::StartUp() {
    inject_ = std::make_shared<ModuleInject>();
    scope_ = std::make_unique<Scope>(*this);
    // Registered before the steps that derived managers override, so a start-up that throws there
    // still has its ModuleInject ended with the object. The weak pointer keeps this registration
    // from prolonging the inject's life.
    gameObject().AddDisposable(rx::Disposable::Create([inject = std::weak_ptr<ModuleInject>(inject_)] {
        if (auto held = inject.lock()) held->Dispose();
    }));
    (void)Container::GetRootObject();
    InstallBindings(*inject_);
    SetupLifeCycle(*scope_);
    Hook::ManagerHooker::Instantiate(*this, HookPresent());
    Hooked();
}

}  // namespace Dravo::Di
