#pragma once

namespace Selvora::Scripts::Scenario {

class ScenarioComponent;

// Read access to the engine holder's gathered component: null until the host's hook has run.
class IScenarioEngineGetter {
public:
    virtual ~IScenarioEngineGetter() = default;
    virtual ScenarioComponent* GetScenarioComponent() const = 0;
};

}  // namespace Selvora::Scripts::Scenario
