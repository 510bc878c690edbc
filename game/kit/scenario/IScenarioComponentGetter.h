#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Selvora::Scripts::Scenario {

class Extensions;
class Manageres;
class ScenarioEngines;
class ScenarioUi;

// Read access to the engine's gathered scene objects and their accessors (the UI object itself is
// reached only through its accessor).
class IScenarioComponentGetter {
public:
    virtual ~IScenarioComponentGetter() = default;

    virtual engine::GameObject* GetManageresObject() const = 0;
    virtual engine::GameObject* GetEnginesObject() const = 0;
    virtual engine::GameObject* GetExtensionsObject() const = 0;
    virtual Scenario::Manageres& GetManageres() = 0;
    virtual Scenario::ScenarioEngines& GetScenarioEngines() = 0;
    virtual engine::Component* GetEngineStarter() const = 0;
    virtual Scenario::Extensions& GetExtensions() = 0;
    virtual ScenarioUi& GetUi() = 0;
};

}  // namespace Selvora::Scripts::Scenario
