/*
 * Forwards lookups to the owning object and passes changes of the enabled flag to the engine.
 */
#include "platform/engine/objects/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Transform.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already set when Sync looks at it; during destruction it changes without a Sync.
    if (!destroying_) gameObject_->engine_->Sync(*this);
}

}  // namespace engine
