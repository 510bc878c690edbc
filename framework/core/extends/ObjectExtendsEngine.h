#pragma once

#include <optional>
#include <utility>

#include "framework/core/extends/ObjectExtends.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Switch.h"
#include "platform/rx/operators/ToReactiveProperty.h"
#include "platform/rx/subjects/ReactiveCollection.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

// The helpers of ObjectExtends over scene objects and reactive values, apart from its conversions so
// that reading a number does not pull in the engine and the reactive layer.
namespace Dravo::Utilities::Extends {

// The object's T component; success when it has one.
template <class T>
ParseResult<T*> ObjectExtends::GetComponentSave(const engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    return {component != nullptr, component};
}

// Calls the function with the object's T component when it has one; its answer is not used.
template <class T, class Function>
void ObjectExtends::GetComponentSaveLambda(const engine::GameObject& object, Function&& function) {
    if (T* component = object.GetComponent<T>()) static_cast<void>(function(*component));
}

// The cached component when the cache holds one, even one destroyed since (it then reads null);
// otherwise the T component on the same object, cached when found.
template <class T>
T* ObjectExtends::GetCacheComponent(const engine::Component& self, std::optional<engine::Handle<T>>& cache) {
    if (cache) return cache->Get();
    T* found = self.GetComponent<T>();
    if (found) cache = engine::Handle<T>(found);
    return found;
}

// Deactivates the object, then destroys it at the end of the frame. The receiver is not used.
template <class Any>
void ObjectExtends::DestroyWithInactive(const Any& /*receiver*/, engine::GameObject& object) {
    object.SetActive(false);
    engine::Destroy(&object);
}

// Some element satisfies the predicate. Every element is tested: there is no early stop.
template <class T, class Predicate>
bool ObjectExtends::Exists(const rx::ReactiveCollection<T>& collection, Predicate&& predicate) {
    bool found = false;
    for (const T& element : collection) found = predicate(element) || found;
    return found;
}

// A read-only property of the latest value of the inner stream that `selector` gives for the
// source's latest value; the previous inner stream is dropped when a new one arrives. It holds
// no value before the first inner value.
template <class T, class Selector>
auto ObjectExtends::SwitchAccess(const rx::Observable<T>& source, Selector selector) {
    return source.Select(std::move(selector)).Switch().ToReadOnlyReactiveProperty();
}
template <class T, class Selector>
auto ObjectExtends::SwitchAccess(const rx::ReactiveProperty<T>& source, Selector selector) {
    return SwitchAccess(source.AsObservable(), std::move(selector));
}
template <class T, class Selector>
auto ObjectExtends::SwitchAccess(const rx::ReadOnlyReactiveProperty<T>& source, Selector selector) {
    return SwitchAccess(source.AsObservable(), std::move(selector));
}

}  // namespace Dravo::Utilities::Extends
