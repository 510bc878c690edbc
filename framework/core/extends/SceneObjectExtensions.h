#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Extends {

// Scene-object helpers whose receiver is the object. An object counts as missing when it is null
// or destroyed, which only a handle can tell.
struct SceneObjectExtensions {
    // Whether the object has a T, and the T (null when not).
    template <class T>
    static std::pair<bool, T*> HasComponent(const engine::GameObject& self) {
        T* component = self.GetComponent<T>();
        return {component != nullptr, component};
    }

    // The object's T, added when it has none, so a second call never adds a second one. Null only
    // when the engine refuses the new component.
    template <class T>
    static T* AddDisallowMultipleComponent(engine::GameObject& self) {
        if (T* present = self.GetComponent<T>()) return present;
        return self.AddComponent<T>();
    }

    // A new object of that name with a T, then put under the parent when one is given. The
    // receiver is not used.
    template <class T>
    static T* CreateComponent(const engine::GameObject& /*self*/, std::string name = "CreateComponent",
                              engine::Transform* parent = nullptr) {
        engine::GameObject& made = engine::GameObject::Create(std::move(name));
        T* component = made.AddComponent<T>();
        if (parent != nullptr) made.transform().SetParent(parent);
        return component;
    }

    // An instance of the template at the resource path, with its T (added when it has none). A path
    // without a template raises lang::ArgumentNullException naming the path. The receiver is not
    // used.
    template <class T>
    static T* ResourceLoad(const engine::GameObject& /*self*/, std::string_view path) {
        const engine::Template* source = engine::Resources::Current().Load(path);
        if (source == nullptr) throw lang::ArgumentNullException(std::string(path).append(MissingTemplateSuffix));
        return AddDisallowMultipleComponent<T>(engine::Instantiate(*source));
    }

    // Removes every "(Clone)" from the name, stores it and returns it.
    static std::string RemoveCloneName(engine::GameObject& self);

    // A new child of the receiver with that local placement and scale 1. The all-zero rotation
    // given by default reaches the engine as it is, which takes it as no rotation.
    static engine::GameObject& CreateChild(engine::GameObject& self, std::string name = "createChild",
                                           engine::Vector3 localPosition = engine::Vector3::zero(),
                                           engine::Quaternion localRotation = {0, 0, 0, 0});

    // Missing, or not active in the hierarchy (itself or a parent switched off).
    static bool IsNullOrInactive(const engine::Handle<engine::GameObject>& self) {
        const engine::GameObject* object = self.Get();
        return object == nullptr || !object->activeInHierarchy();
    }
    static bool IsDestroyed(const engine::Handle<engine::GameObject>& self) { return self.Get() == nullptr; }

    static constexpr std::string_view MissingTemplateSuffix = "に該当するプレファブがありませんでした";
};

}  // namespace Dravo::Utilities::Extends
