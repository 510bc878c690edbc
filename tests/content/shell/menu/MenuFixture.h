/*
 * Prepares the engine state that the menu tests run in and gives them short ways to reach it.
 * SetUp lays down the chrome, the scenario content, the hook template, the scenario manager and
 * the stored identity, in that order, but does not enter the menu. A test calls EnterMenu itself,
 * so it can first change sound settings or files. The static helpers then look up widgets, panels
 * and sound objects afresh at each call.
 */
#pragma once

#include <memory>
#include <string>

#include "content/shell/menu/Menu.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/Managers.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/platform/scenario/ScenarioContent.h"

namespace Content::Shell {

// The shell's content with the scenario manager's engine objects (its configuration, system data
// and sound manager) and a catalogue holding the story song; a stored identity. Subclasses make
// the server connection before SetUp.
class MenuFixture : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        // The map adds the story song as an AudioClip to the content found under the data path.
        // Created after the base is set up, because it needs DataPath.
        content_ = std::make_unique<scenario::testing::ScenarioContent>(
            DataPath() / "content",
            std::map<std::string, std::string>{{"SelvoraProject/Sound/BGM/Story.wav", "AudioClip"}});
        // Registered before the manager is initialised, so that the hook can be built when the
        // manager asks for it. The builder captures nothing and works on the root it is given.
        RegisterTemplate("Hook/ScenarioManager/MenuTestHook", [](engine::GameObject& root) {
            auto& manageres = engine::GameObject::Create("Manageres", &root.transform());
            engine::GameObject::Create("Sound", &manageres.transform()).AddComponent<scenario::SoundManager>();
            auto& engines = engine::GameObject::Create("Engines", &root.transform());
            // These three components share one object, which is handed over as the engines
            // reference. Config() and the tests' SystemSaveData() calls reach them through
            // ScenarioEngines.
            engines.AddComponent<scenario::PlayEngine>();
            engines.AddComponent<scenario::Config>();
            engines.AddComponent<scenario::SystemSaveData>();
            auto& extensions = engine::GameObject::Create("Extensions", &root.transform());
            auto& ui = engine::GameObject::Create("Ui", &root.transform());
            // The references follow the order managers, engines, extensions, ui. The extensions
            // and ui objects carry no components added here, and the fifth reference is left null.
            root.AddComponent<Selvora::Scripts::Scenario::ScenarioComponentHook>()->SetReferences(
                &manageres, &engines, &extensions, &ui, nullptr);
        });
        Selvora::Scripts::Scenario::ScenarioManager::Initialize();
        // The identity is stored before a test enters the menu. The value "uid-menu" is what tests
        // expect on the screen, on the clipboard and in the preferences after leaving for the
        // title.
        engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::UserId, 1);
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserUid, "uid-menu");
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserToken, "token");
    }
    void TearDown() override {
        // The base goes first, so the scenario content outlives the scene objects torn down there.
        ChromeFixture::TearDown();
        content_.reset();
    }

    // A failed move ends this helper with a fatal failure but does not by itself leave the calling
    // test.
    void EnterMenu() {
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
        RunFrames(2);
    }
    static Selvora::Scripts::Scenario::ScenarioComponent& Scenario() {
        return *Dravo::Di::DiExtends::GetManager<Selvora::Scripts::Scenario::ScenarioManager>(nullptr)
                    .GetScenarioEngine()
                    .GetScenarioComponent();
    }
    static scenario::Config& Config() { return *Scenario().ScenarioEngines.Config(); }
    static Dravo::Audio::Sound& Sound() { return Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(nullptr); }
    // The name is looked up across the scene, and the object must carry a T. A missing object is
    // reported by name before the result is used.
    template <class T>
    static T& Widget(const char* name) {
        auto* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetComponent<T>();
    }
    // Fires the click listeners directly, without a pointer event or a look at whether the button
    // is interactable.
    static void Click(const char* name) { Widget<ui::Button>(name).onClick().Invoke(); }
    // Searches inactive panels as well, so a hidden one still counts as live, while one waiting
    // for destruction does not. Null means that no such panel exists, which tests use to show that
    // a popup never opened.
    template <class T>
    static T* Live() {
        for (auto* panel : engine::FindObjectsOfType<T>(true))
            if (!panel->gameObject().isDestroyPending()) return panel;
        return nullptr;
    }

    std::unique_ptr<scenario::testing::ScenarioContent> content_;
};

}  // namespace Content::Shell
