/*
 * Gives typed access to the scenario engine's components, found on demand below a few scene
 * objects. ScenarioComponent holds handles to those objects and one accessor group for each; a
 * group keeps its own handle to its object and one CachedLookup per component type. A call such as
 * GetManageres().SoundManager() goes to the lookup, which returns its live cached component or
 * searches the object within the scope the group passes. Nothing is searched when the groups are
 * built, so a component may be added after that and still be found.
 */
#pragma once

#include "game/kit/scenario/IScenarioComponent.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/Managers.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

// These types are declared without their headers, so the accessors that return them are only
// declared below, while the other accessors are defined inline.
class ScenarioEngineStarter;
class ScenarioCustomFileManager;
class ScenarioLoadWaitView;

// Where an accessor looks for a component.
enum class LookupScope { Self, ActiveDescendants, AllDescendants };

// One cached lookup: the cached component while it lives, else a fresh search (cached, even none).
template <class T>
class CachedLookup {
public:
    // The object and scope matter only when a search runs: a live cached component is returned
    // without looking at either. One lookup should therefore always be asked with the same object
    // and scope, as the groups below do.
    T* Get(const engine::Handle<engine::GameObject>& object, LookupScope scope) {
        if (T* cached = cache_.Get()) return cached;
        engine::GameObject* target = object.Get();
        T* found = nullptr;
        // With the object unset or destroyed no search can run and the result is null; the call is
        // still counted.
        if (target != nullptr) {
            switch (scope) {
                case LookupScope::Self: found = target->GetComponent<T>(); break;
                // The flag says whether inactive objects are searched too: false here leaves them
                // out, true in the next case takes them in.
                case LookupScope::ActiveDescendants: found = target->GetComponentInChildren<T>(false); break;
                case LookupScope::AllDescendants: found = target->GetComponentInChildren<T>(true); break;
            }
        }
        // A stored null reads as no cache at the top of the method, so a component that is missing
        // now is searched for again on the next call. Repeated calls for an absent component
        // therefore cost a full search each time.
        cache_ = found;
        ++searches_;
        return found;
    }
    // Counts the calls that got past the cache, not all calls: three calls give 1 if the first
    // finds a component that stays alive, and 3 if none is ever found.
    int Searches() const { return searches_; }

private:
    engine::Handle<T> cache_;
    int searches_ = 0;
};

// The engine's components on the engines object itself.
class ScenarioEngines {
public:
    // Stores the handle only; each component is searched for when its accessor is first called.
    explicit ScenarioEngines(engine::GameObject* object) : object_(object) {}

    // The accessors of this group return null when the component is not on the engines object
    // itself, even if a child carries it.
    scenario::BacklogManager* BacklogManager() { return backlog_.Get(object_, LookupScope::Self); }
    scenario::Config* Config() { return config_.Get(object_, LookupScope::Self); }
    scenario::Page* Page() { return page_.Get(object_, LookupScope::Self); }
    scenario::SelectionManager* SelectionManager() { return selection_.Get(object_, LookupScope::Self); }
    scenario::DataManager* DataManager() { return data_.Get(object_, LookupScope::Self); }
    scenario::ScenarioPlayer* ScenarioPlayer() { return player_.Get(object_, LookupScope::Self); }
    scenario::SaveManager* SaveManager() { return save_.Get(object_, LookupScope::Self); }
    scenario::SystemSaveData* SystemSaveData() { return systemSave_.Get(object_, LookupScope::Self); }
    scenario::PlayEngine* Engine() { return engine_.Get(object_, LookupScope::Self); }
    scenario::MessageWindowManager* MessageWindowManager() { return messageWindow_.Get(object_, LookupScope::Self); }
    scenario::GuiManager* GuiManager() { return gui_.Get(object_, LookupScope::Self); }
    scenario::GraphicManager* GraphicManager() { return graphic_.Get(object_, LookupScope::Self); }
    scenario::EffectManager* EffectManager() { return effect_.Get(object_, LookupScope::Self); }
    scenario::GraphicRenderTextureManager* GraphicRenderTextureManager() {
        return renderTexture_.Get(object_, LookupScope::Self);
    }

private:
    // One handle serves all lookups of the group. It is set in the constructor and changes only
    // when the whole group is assigned.
    engine::Handle<engine::GameObject> object_;
    CachedLookup<scenario::BacklogManager> backlog_;
    CachedLookup<scenario::Config> config_;
    CachedLookup<scenario::Page> page_;
    CachedLookup<scenario::SelectionManager> selection_;
    CachedLookup<scenario::DataManager> data_;
    CachedLookup<scenario::ScenarioPlayer> player_;
    CachedLookup<scenario::SaveManager> save_;
    CachedLookup<scenario::SystemSaveData> systemSave_;
    CachedLookup<scenario::PlayEngine> engine_;
    CachedLookup<scenario::MessageWindowManager> messageWindow_;
    CachedLookup<scenario::GuiManager> gui_;
    CachedLookup<scenario::GraphicManager> graphic_;
    CachedLookup<scenario::EffectManager> effect_;
    CachedLookup<scenario::GraphicRenderTextureManager> renderTexture_;
};

// The engine's managers: the project setting on the object itself, the rest among its active
// descendants.
class Manageres {
public:
    explicit Manageres(engine::GameObject* object) : object_(object) {}

    // The one lookup here with Self scope; the same component on a child would not be found.
    scenario::BootCustomProjectSetting* BootCustomProjectSetting() { return setting_.Get(object_, LookupScope::Self); }
    // An inactive manager is not found by a new search, but one that was cached while active is
    // still returned for as long as its handle resolves.
    scenario::SoundManager* SoundManager() { return sound_.Get(object_, LookupScope::ActiveDescendants); }
    scenario::AssetFileManager* AssetFileManager() { return files_.Get(object_, LookupScope::ActiveDescendants); }
    scenario::FileIoManager* FileIoManager() { return fileIo_.Get(object_, LookupScope::ActiveDescendants); }
    scenario::ConvertFileListManager* ConvertFileListManager() {
        return convert_.Get(object_, LookupScope::ActiveDescendants);
    }
    scenario::StaticAssetManager* StaticAssetManager() { return static_.Get(object_, LookupScope::ActiveDescendants); }
    scenario::AssetPackInfoManager* AssetPackInfoManager() { return packs_.Get(object_, LookupScope::ActiveDescendants); }
    scenario::CameraManager* CameraManager() { return camera_.Get(object_, LookupScope::ActiveDescendants); }
    scenario::WrapperMoviePlayer* WrapperMoviePlayer() { return movie_.Get(object_, LookupScope::ActiveDescendants); }
    // The return type is qualified because the method has the same name as the class and hides it
    // inside this scope.
    Scenario::ScenarioCustomFileManager* ScenarioCustomFileManager();

    // Exposes the lookup itself, so its search count can be read without starting a search.
    const CachedLookup<scenario::SoundManager>& SoundLookup() const { return sound_; }

private:
    engine::Handle<engine::GameObject> object_;
    CachedLookup<scenario::BootCustomProjectSetting> setting_;
    CachedLookup<scenario::SoundManager> sound_;
    CachedLookup<scenario::AssetFileManager> files_;
    CachedLookup<scenario::FileIoManager> fileIo_;
    CachedLookup<scenario::ConvertFileListManager> convert_;
    CachedLookup<scenario::StaticAssetManager> static_;
    CachedLookup<scenario::AssetPackInfoManager> packs_;
    CachedLookup<scenario::CameraManager> camera_;
    CachedLookup<scenario::WrapperMoviePlayer> movie_;
    CachedLookup<Scenario::ScenarioCustomFileManager> customFiles_;
};

// The game's engine extensions, among the extensions object's active descendants.
class Extensions {
public:
    explicit Extensions(engine::GameObject* object) : object_(object) {}
    Scenario::ScenarioEngineStarter* ScenarioEngineStarter();

private:
    engine::Handle<engine::GameObject> object_;
    CachedLookup<Scenario::ScenarioEngineStarter> starter_;
};

// The engine's UI: found among all descendants of the UI object, inactive ones included.
class ScenarioUi {
public:
    explicit ScenarioUi(engine::GameObject* object) : object_(object) {}
    // May return a view whose object is inactive, so a caller cannot take a non-null result to
    // mean that it is on screen.
    Scenario::ScenarioLoadWaitView* ScenarioLoadWaitView();

private:
    engine::Handle<engine::GameObject> object_;
    CachedLookup<Scenario::ScenarioLoadWaitView> view_;
};

// The engine's scene objects gathered by the hook, and their accessors. The fields are the
// properties; the two interfaces give the same access to code that holds only those.
class ScenarioComponent final : public IScenarioComponent {
public:
    // Each scene object is passed twice, once to its own handle and once to its accessor group, so
    // both start out pointing at the same object. Any of them may be null: the accessors of that
    // group then return null.
    ScenarioComponent(engine::GameObject* manageres, engine::GameObject* engines, engine::GameObject* extensions,
                      engine::Component* engineStarter, engine::GameObject* ui)
        : ManageresObject(manageres),
          EnginesObject(engines),
          ExtensionsObject(extensions),
          UiObject(ui),
          Manageres(manageres),
          ScenarioEngines(engines),
          EngineStarter(engineStarter),
          Extensions(extensions),
          Ui(ui) {}

    engine::GameObject* GetManageresObject() const override { return ManageresObject.Get(); }
    engine::GameObject* GetEnginesObject() const override { return EnginesObject.Get(); }
    engine::GameObject* GetExtensionsObject() const override { return ExtensionsObject.Get(); }
    // Returns the member itself, so lookups made through the interface fill the same caches as
    // those made through the public field.
    Scenario::Manageres& GetManageres() override { return Manageres; }
    Scenario::ScenarioEngines& GetScenarioEngines() override { return ScenarioEngines; }
    engine::Component* GetEngineStarter() const override { return EngineStarter.Get(); }
    Scenario::Extensions& GetExtensions() override { return Extensions; }
    ScenarioUi& GetUi() override { return Ui; }

    // Replaces the handle alone. The Manageres group keeps the object it was built with, so moving
    // to another object also takes SetManageres with a group built on the new one; the engines and
    // extensions setters work the same way.
    void SetManageresObject(engine::GameObject* object) override { ManageresObject = object; }
    void SetEnginesObject(engine::GameObject* object) override { EnginesObject = object; }
    void SetExtensionsObject(engine::GameObject* object) override { ExtensionsObject = object; }
    // Copies the whole group: its object handle, its cached components and its search counts. The
    // handle in ManageresObject is not touched.
    void SetManageres(const Scenario::Manageres& manageres) override { Manageres = manageres; }
    void SetScenarioEngines(const Scenario::ScenarioEngines& engines) override { ScenarioEngines = engines; }
    void SetEngineStarter(engine::Component* starter) override { EngineStarter = starter; }
    void SetExtensions(const Scenario::Extensions& extensions) override { Extensions = extensions; }
    void SetUi(const ScenarioUi& ui) override { Ui = ui; }

    engine::Handle<engine::GameObject> ManageresObject;
    engine::Handle<engine::GameObject> EnginesObject;
    engine::Handle<engine::GameObject> ExtensionsObject;
    // Neither interface gives access to this handle; it is reached through this public field.
    engine::Handle<engine::GameObject> UiObject;
    // The type needs its namespace because the member has the same name and hides it within the
    // class.
    Scenario::Manageres Manageres;
    Scenario::ScenarioEngines ScenarioEngines;
    engine::Handle<engine::Component> EngineStarter;
    Scenario::Extensions Extensions;
    ScenarioUi Ui;
};

}  // namespace Selvora::Scripts::Scenario
