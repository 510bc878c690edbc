/*
 * Adds write access to the getter interface, so that code holding only this type can replace the
 * gathered objects and accessors. The getter base is inherited virtually, so a class that reaches
 * it by several paths still has one copy.
 */
#pragma once

#include "game/kit/scenario/IScenarioComponentGetter.h"

namespace Selvora::Scripts::Scenario {

// The getters and a setter for each of them.
class IScenarioComponent : public virtual IScenarioComponentGetter {
public:
    virtual void SetManageresObject(engine::GameObject* object) = 0;
    virtual void SetEnginesObject(engine::GameObject* object) = 0;
    virtual void SetExtensionsObject(engine::GameObject* object) = 0;
    virtual void SetManageres(const Scenario::Manageres& manageres) = 0;
    virtual void SetScenarioEngines(const Scenario::ScenarioEngines& engines) = 0;
    virtual void SetEngineStarter(engine::Component* starter) = 0;
    virtual void SetExtensions(const Scenario::Extensions& extensions) = 0;
    virtual void SetUi(const ScenarioUi& ui) = 0;
};

}  // namespace Selvora::Scripts::Scenario
