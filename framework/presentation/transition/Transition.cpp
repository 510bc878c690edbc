/*
 * Loads a transition template and places its Transitioner under the manager. Callers get a
 * reference, not ownership, and can remove the object through Transitioner::Dispose.
 */
#include "framework/presentation/transition/Transition.h"

#include "framework/core/extends/SceneObjectExtensions.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::URP::Transition {

Transitioner& Transition::Open(std::string_view path) {
    Transitioner* transitioner =
        Utilities::Extends::SceneObjectExtensions::ResourceLoad<Transitioner>(gameObject(), path);
    if (transitioner == nullptr)
        throw lang::NullReferenceException("the transition refused its transitioner");
    // Passing true is what keeps the world placement while the parent changes.
    transitioner->transform().SetParent(&transform(), true);
    return *transitioner;
}

Transition::Transition() = default;
Transition::~Transition() = default;

}  // namespace Dravo::URP::Transition
