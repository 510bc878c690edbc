/*
 * Empties a transform by marking each direct child's object for destruction.
 */
#include "framework/core/extends/TransformExtends.h"

#include "platform/engine/objects/Objects.h"

namespace Dravo::Utilities::Extends {

void TransformExtends::RemoveChildrens(engine::Transform& self) {
    // Destruction is deferred, so indexes do not shift during the loop.
    for (std::int32_t i = 0; i < self.childCount(); ++i) engine::Destroy(&self.GetChild(i).gameObject());
}

}  // namespace Dravo::Utilities::Extends
