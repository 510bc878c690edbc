#pragma once

#include <memory>

#include "game/kit/scenario/IScenarioEngineGetter.h"

namespace Selvora::Scripts::Scenario {

// The engine holder's component, read and replaced (the host's hook fills it).
class IScenarioEngine : public virtual IScenarioEngineGetter {
public:
    virtual void SetScenarioComponent(std::shared_ptr<ScenarioComponent> component) = 0;
};

}  // namespace Selvora::Scripts::Scenario
