#pragma once

#include "framework/core/container/BaseManager.h"

namespace DravoExtarnal::Effect {

// Carries the small visual effects as hooks of its template "Hook/Effect". Made before the first
// scene loads by its initialiser.
class Effect : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Effect();
    ~Effect() override;

    // Register with engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, ...).
    static void Initialize();
};

}  // namespace DravoExtarnal::Effect
