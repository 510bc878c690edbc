#pragma once

#include "framework/core/container/Binder.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Create.h"

namespace Dravo::Di {

// The one service locator: managers are found by type under the persistent root and made on
// first request, their start-up complete before the request returns.
class Container {
public:
    class MissingDeleteException : public lang::Exception {
    public:
        MissingDeleteException()
            : lang::Exception("Exception of type 'MissingDeleteException' was thrown.") {}
    };

    Container() = delete;

    // Raises MissingDeleteException when no T can be had; an error of the new manager's start-up
    // reaches the caller as it was thrown.
    template <class T>
    static T& BindToManager() {
        T* manager = TheBinder().AutomaticFetchOfManager<T>();
        if (manager == nullptr) throw MissingDeleteException();
        return *manager;
    }

    template <class TModule>
    static TModule& BindToModule(BaseManager* manager) {
        if (manager == nullptr) throw MissingDeleteException();
        TModule* module = TheBinder().AutomaticFetchOfModule<TModule>(*manager);
        if (module == nullptr) throw MissingDeleteException();
        return *module;
    }

    // Cold: each subscription destroys the manager's object (removed at the end of the frame, so
    // requests in this frame still find it), then gives one unit; a missing manager fails with
    // MissingDeleteException.
    template <class T>
    static rx::Observable<rx::Unit> DeleteManager() {
        return rx::Create<rx::Unit>([](rx::Observer<rx::Unit> observer) {
            T* manager = TheBinder().FetchOfManager<T>();
            if (manager == nullptr) {
                observer.OnError(std::make_exception_ptr(MissingDeleteException()));
            } else {
                engine::Destroy(&manager->gameObject());
                observer.OnNext(rx::Unit{});
                observer.OnCompleted();
            }
            return rx::Disposable::Empty();
        });
    }

    // As DeleteManager, for a module component on the manager's own object (not its
    // descendants); the object that carries it is destroyed.
    template <class TManager, class TModule>
    static rx::Observable<rx::Unit> DeleteModule() {
        return rx::Create<rx::Unit>([](rx::Observer<rx::Unit> observer) {
            TManager* manager = TheBinder().FetchOfManager<TManager>();
            TModule* module = manager != nullptr ? manager->template GetComponent<TModule>() : nullptr;
            if (module == nullptr) {
                observer.OnError(std::make_exception_ptr(MissingDeleteException()));
            } else {
                engine::Destroy(&module->gameObject());
                observer.OnNext(rx::Unit{});
                observer.OnCompleted();
            }
            return rx::Disposable::Empty();
        });
    }

    static engine::GameObject& GetRootObject() { return TheBinder().AutomaticFetchDontDestroyRootObject(); }

private:
    static Binder& TheBinder() {
        static Binder binder;
        return binder;
    }
};

}  // namespace Dravo::Di
