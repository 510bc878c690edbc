#include "content/Content.h"

#include "content/samples/Samples.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/Engine.h"

namespace Content {

void RegisterAll(engine::Engine& engine) {
    // Scene flow must exist before the first scene loads: it hooks itself and then navigates to
    // whatever scene the engine booted into.
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                          &Dravo::Procedure::Scene::SceneFlow::Initialize);
    Samples::Register(engine);
}

}  // namespace Content
