#include "framework/core/objects/Loader.h"

#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

namespace {

void Load(const Loader::LoadOption& option) {
    // Fails the wake, which the engine logs, as a content error should be seen.
    if (option.Template == nullptr) throw lang::ArgumentNullException("Template");
    engine::Instantiate(*option.Template);
}

}  // namespace

void Loader::Awake() {
    for (const LoadOption& option : list_)
        if (option.IsAwake && !option.IsStart) Load(option);
    for (const LoadOption& option : list_)
        if (option.IsStart && !option.IsAwake) Load(option);
}

}  // namespace Dravo::Utilities
