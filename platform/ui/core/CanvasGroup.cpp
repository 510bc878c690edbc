/*
 * Decides whether the canvas groups on an object and its ancestors permit interaction or raycasts.
 * Both queries share one upward walk and differ only in the flag they test; with no enabled group
 * on the way, the answer is yes.
 */
#include "platform/ui/core/CanvasGroup.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace ui {

namespace {

template <class Allows>
bool Walk(const engine::GameObject& object, Allows allows) {
    for (const engine::GameObject* o = &object; o != nullptr;) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!allows(*group)) return false;
            // Only noted here, so that the object's other groups can still refuse. A group that
            // refuses does so even when it ignores its parents.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return true;
        const engine::Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    return Walk(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const engine::GameObject& object) {
    return Walk(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

}  // namespace ui
