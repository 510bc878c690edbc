#pragma once

#include "framework/core/pool/ObjectPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Pool {

// A pool of components: a rented component's object is active, an idle one's inactive, and a
// dropped one's object is destroyed (unless it is already gone). Instances are handles, so a
// component destroyed behind the pool's back reads null instead of dangling. Disposing (also by
// destruction) destroys the idle objects.
template <class TKey, class TComponent>
class ComponentPool : public ObjectPool<TKey, engine::Handle<TComponent>> {
public:
    using Instance = engine::Handle<TComponent>;

    ~ComponentPool() override { this->Dispose(); }

protected:
    // An idle component destroyed behind the pool's back fails its rent, as touching a destroyed
    // object does; the pool has already let go of it, so the next rent goes on.
    void OnBeforeRent(Instance& instance) override {
        if (!instance) throw lang::NullReferenceException("The pooled component has been destroyed.");
        instance->gameObject().SetActive(true);
    }
    void OnBeforeReturn(Instance& instance) override {
        if (instance) instance->gameObject().SetActive(false);
    }
    void OnClear(Instance& instance) override {
        if (instance && engine::Engine::TryCurrent() != nullptr) engine::Destroy(&instance->gameObject());
    }
};

}  // namespace Dravo::Pool
