#pragma once

#include <memory>
#include <string>

#include "framework/core/actor/Act.h"
#include "framework/core/actor/CommonInformation.h"
#include "framework/core/actor/IReadOnlyCommonInformation.h"
#include "platform/engine/objects/Component.h"

namespace Dravo::Actor {

// A component that the Act registry lists from its wake to its destruction.
class ActorBase : public engine::Component {
public:
    // Filled when the actor is placed; registration reads it once, at wake.
    Dravo::Actor::CommonInformation Information;

    // Made on first read when empty, then kept.
    const std::string& GenerationId();
    void SetGenerationId(std::string id) { _generationId = std::move(id); }
    // 32 lower-case hexadecimal digits, no dashes, from the engine's random generator.
    static std::string GenerateGuid();

    const IReadOnlyCommonInformation& CommonInformation() const { return Information; }

    // Fills Information before registration; the base only names a nameless actor.
    virtual void OverWriteInformation() { FixDefaultName(); }
    // A missing or empty name becomes the actor's class name.
    void FixDefaultName();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _generationId;
    std::shared_ptr<Act::ActorEvent> _destroyedEvent;
};

}  // namespace Dravo::Actor
