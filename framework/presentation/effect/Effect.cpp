/*
 * Binds the manager into the container and holds the out-of-line definitions of its constructor
 * and destructor.
 */
#include "framework/presentation/effect/Effect.h"

#include "framework/core/container/Container.h"

namespace DravoExtarnal::Effect {

void Effect::Initialize() { Dravo::Di::Container::BindToManager<Effect>(); }

Effect::Effect() = default;
Effect::~Effect() = default;

}  // namespace DravoExtarnal::Effect
