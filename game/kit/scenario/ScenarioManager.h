#pragma once

#include <memory>

#include "framework/core/container/BaseManager.h"
#include "framework/core/hook/Hooker.h"
#include "game/kit/scenario/IScenarioEngine.h"
#include "game/kit/scenario/ScenarioComponent.h"

namespace Selvora::Scripts::Scenario {

// Holds the ScenarioComponent once the hook has filled it.
class ScenarioEngine final : public IScenarioEngine {
public:
    ScenarioComponent* GetScenarioComponent() const override { return component_.get(); }
    void SetScenarioComponent(std::shared_ptr<ScenarioComponent> component) override {
        component_ = std::move(component);
    }

private:
    std::shared_ptr<ScenarioComponent> component_;
};

// The container manager of the scenario engine, made before the first scene and kept for the
// process. Every hook of it is presented the held ScenarioEngine (std::shared_ptr<ScenarioEngine>).
class ScenarioManager : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    ScenarioManager();
    ~ScenarioManager() override;

    static void Initialize();
    ScenarioEngine& GetScenarioEngine() const { return *engine_; }

protected:
    lang::Object HookPresent() override { return lang::Object::Make(engine_); }

private:
    std::shared_ptr<ScenarioEngine> engine_ = std::make_shared<ScenarioEngine>();
};

// Gathers the engine's scene objects of the hook template into one ScenarioComponent.
class ScenarioComponentHook : public Dravo::Hook::Hooker {
public:
    static void Initialize();

    void SetReferences(engine::GameObject* manageres, engine::GameObject* engines, engine::GameObject* extensions,
                       engine::GameObject* ui, engine::Component* engineStarter);
    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

private:
    engine::Handle<engine::GameObject> manageres_;
    engine::Handle<engine::GameObject> engines_;
    engine::Handle<engine::GameObject> extensions_;
    engine::Handle<engine::GameObject> ui_;
    engine::Handle<engine::Component> starter_;
};

// The access path: the running engine, or null before the hook has run.
scenario::PlayEngine* FindScenarioEngine();

}  // namespace Selvora::Scripts::Scenario
