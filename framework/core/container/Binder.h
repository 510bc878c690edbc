#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/core/container/BaseManager.h"
#include "framework/core/reflection/TypeName.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::Di {

// Finds and makes managers under the persistent root, and modules under a manager. Nothing is
// cached but the root: every fetch searches again, so a manager destroyed or switched off is
// simply not found, and an inactive one gets a new one beside it.
class Binder {
public:
    static constexpr std::string_view DontDestroyedManagerName = "DontDestroyedManager";
    // Appended to the names of the objects made here.
    static constexpr std::string_view ObjectNameSuffix = " (QX)";

    // The root shared by every binder; a new one, kept across scene loads, when none is held or
    // the held one has been destroyed.
    engine::GameObject& AutomaticFetchDontDestroyRootObject();

    // A T on the root itself, else the first among the root's active descendants, depth first.
    // A component of exactly T is looked for first, at one compare per component; only when there
    // is none does a type derived from T match, by the same order with a cast per component.
    template <class T>
    T* FetchOfManager() {
        static_assert(std::is_base_of_v<BaseManager, T>, "managers derive from BaseManager");
        engine::GameObject& root = AutomaticFetchDontDestroyRootObject();
        if constexpr (!std::is_abstract_v<T>) {
            if (engine::Component* exact = FindExact(root, typeid(T))) return static_cast<T*>(exact);
        }
        if (T* own = root.GetComponent<T>()) return own;
        return root.GetComponentInChildren<T>(false);
    }

    template <class T>
    T* AutomaticFetchOfManager() {
        if (T* found = FetchOfManager<T>()) return found;
        return AddManager<T>();
    }

    // "<type name> (QX)" under the root with a new T, whose start-up runs inside this call. Null
    // when T cannot be made (abstract, or refused by the engine). A start-up that throws leaves
    // nothing behind: the object goes at once and the error is passed on.
    template <class T>
    T* AddManager() {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            engine::GameObject& object = MakeObject(TypeName<T>(), AutomaticFetchDontDestroyRootObject());
            T* made = object.AddComponent<T>();
            if (made == nullptr) {
                Discard(object);
                return nullptr;
            }
            if (std::exception_ptr failure = static_cast<BaseManager*>(made)->TakeStartUpFailure()) {
                Discard(object);
                std::rethrow_exception(failure);
            }
            return made;
        }
    }

    // The manager's own object first, then its active descendants.
    template <class TModule>
    TModule* FetchOfModule(const BaseManager& manager) {
        engine::GameObject& object = manager.gameObject();
        if (TModule* own = object.GetComponent<TModule>()) return own;
        return object.GetComponentInChildren<TModule>(false);
    }

    template <class TModule>
    TModule* AutomaticFetchOfModule(BaseManager& manager) {
        if (TModule* found = FetchOfModule<TModule>(manager)) return found;
        return AddModule<TModule>(manager.gameObject());
    }

    template <class TModule>
    TModule* AddModule(engine::GameObject& managerObject) {
        engine::GameObject& object = MakeObject(TypeName<TModule>(), managerObject);
        TModule* made = object.AddComponent<TModule>();
        if (made == nullptr) Discard(object);
        return made;
    }

private:
    // The root's own component of exactly that type, else the first among its active descendants.
    static engine::Component* FindExact(const engine::GameObject& root, const std::type_info& type);
    static engine::Component* FindExactBelow(const engine::GameObject& object, const std::type_info& type);

    static engine::Handle<engine::GameObject>& HeldRoot();
    static engine::GameObject& MakeObject(const std::string& typeName, engine::GameObject& parent);
    static void Discard(engine::GameObject& object);
};

}  // namespace Dravo::Di
