#pragma once

#include <exception>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"

namespace ui::detail {

// Whether `object` has a handler of kind H that is active and enabled.
template <class H>
bool HasHandler(const engine::GameObject& object) {
    for (H* h : object.GetComponents<H>()) {
        const auto* c = dynamic_cast<const engine::Component*>(h);
        if (c != nullptr && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object at or above `object` with an H handler.
template <class H>
engine::GameObject* GetEventHandler(engine::GameObject* object) {
    for (engine::GameObject* o = object; o != nullptr;) {
        if (HasHandler<H>(*o)) return o;
        engine::Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every active H handler on `object`, in component order; a throwing handler is logged and
// the others still run, as the engine does with its lifecycle calls. True when any was called.
template <class H, class Call>
bool Execute(engine::GameObject* object, Call call) {
    if (object == nullptr) return false;
    std::vector<engine::Handle<engine::Component>> handlers;
    for (H* h : object->GetComponents<H>())
        if (auto* c = dynamic_cast<engine::Component*>(h); c != nullptr && c->isActiveAndEnabled())
            handlers.emplace_back(c);
    bool called = false;
    for (const auto& handle : handlers) {
        engine::Component* c = handle.Get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        called = true;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (...) {
            engine::Debug::LogException(std::current_exception(),
                                        "a pointer event handler on '" + c->gameObject().name() + "'");
        }
    }
    return called;
}

// Execute on the nearest object at or above `object` that has an H handler; returns that object.
template <class H, class Call>
engine::GameObject* ExecuteHierarchy(engine::GameObject* object, Call call) {
    engine::GameObject* target = GetEventHandler<H>(object);
    if (target != nullptr) Execute<H>(target, std::move(call));
    return target;
}

}  // namespace ui::detail
