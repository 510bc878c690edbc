/*
 * Registered objects become children of one holder object, whose child list is then the record of
 * what to destroy later. Both methods throw when the holder handle reads null.
 */
#include "framework/core/objects/AutomaticDeleteManager.h"

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

namespace {

engine::GameObject& Holder(const engine::Handle<engine::GameObject>& holder) {
    if (!holder) throw lang::NullReferenceException("AutomaticDeleteManager: no holder object");
    return *holder;
}

}  // namespace

void AutomaticDeleteManager::RegisterToAutomaticDeletion(engine::GameObject& object) {
    object.transform().SetParent(&Holder(automaticDelectionObject_).transform());
}

void AutomaticDeleteManager::DoDeleteAutomaticObjects() {
    engine::Transform& holder = Holder(automaticDelectionObject_).transform();
    // Walking upwards by index relies on the delayed destroy leaving the child list alone
    // meanwhile; an immediate removal would shift the children and skip some.
    for (std::int32_t i = 0; i < holder.childCount(); ++i)
        engine::Destroy(&holder.GetChild(i).gameObject(), 0.01);
}

}  // namespace Dravo::Utilities
