#pragma once

#include <string>
#include <vector>

#include "content/dialog/Dialog.h"
#include "content/presentation/Presentation.h"
#include "content/scenes/Scenes.h"
#include "content/shell/Shell.h"
#include "content/sound/Sound.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/transition/Transition.h"
#include "framework/presentation/transition/Transitioner.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/game/kit/ShellTest.h"

namespace Content::Shell {

// The shell's content on a booted engine: scene flow with the chrome hooks, the data manager,
// sound, fade and dialog content and every scene; booted into the boot scene with the profile of
// a player past the tutorial. It stands on the engine harness with the record, data and shell
// rows beside it; the sound device and the arrivals seen are its members.
class ChromeFixture : public qx::testing::EngineTest,
                      protected Selvora::Testing::RecordRows,
                      protected Selvora::Testing::DataRows,
                      protected Selvora::Testing::ShellRows {
protected:
    using S = SceneInfo::SceneEnum;
    using Service = Dravo::Procedure::Scene::INavigationService;

    // A load asked for at the end of the frame in which the cover closed completes at the scene
    // step of the frame after next; one asked for outside a frame, in the next one.
    static constexpr int LoadFramesAfterCover = 2;

    struct Timing {
        int FramesToLoad = -1;
        float RangeAtLoad = -1;
        int FramesLoadToArrival = -1;
    };

    void SetUp() override {
        EngineTest::SetUp();
        auto& engine = GetEngine();
        RegisterDataManager(engine);
        RegisterLanguage(engine);
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                              &Dravo::Procedure::Scene::SceneFlow::Initialize);
        Content::Sound::Register(engine);
        Content::Presentation::Register(engine);
        Content::Dialog::Register(engine);
        Content::Shell::Register(engine);
        RegisterScreens(engine);
        // Last, as the client does: it gives empty builders only to scenes no content has.
        Content::Scenes::Register(engine);
        SetProfile({});
        ASSERT_TRUE(engine.Boot(SceneInfo::SceneName(S::Selvora_Scenes_Initialize)));
        RunFrames(3);
        navigated_ = Navigation().Navigated().AsObservable().Subscribe([this](const Service::Argument&) { ++arrivals_; });
    }
    void TearDown() override {
        navigated_.Dispose();
        EngineTest::TearDown();
    }

    // Screens' content of a derived fixture, registered before the empty scene builders.
    virtual void RegisterScreens(engine::Engine&) {}

    static Service& Navigation() {
        return Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr).NavigationService();
    }
    static Dravo::URP::Transition::Transitioner& Fade() {
        auto& manager = Dravo::Di::DiExtends::GetManager<Dravo::URP::Transition::Transition>(nullptr);
        return *manager.GetComponentInChildren<Dravo::URP::Transition::Transitioner>(true);
    }

    void Execute(S scene) {
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(scene), lang::Object::Make(std::string()),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    }
    // Moves and runs frames until the move has arrived; false after 300 frames.
    bool MoveTo(S scene) {
        const int before = arrivals_;
        Execute(scene);
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        return arrivals_ > before;
    }
    Timing Timed(S scene) {
        Timing timing;
        const int before = arrivals_;
        Execute(scene);
        int frame = 0;
        for (; frame < 300 && arrivals_ == before; ++frame) {
            RunFrames(1);
            if (timing.FramesToLoad < 0 && SceneInfo::IsEqualScene(scene, GetEngine().Scenes().GetActiveScene())) {
                timing.FramesToLoad = frame + 1;
                timing.RangeAtLoad = Fade().CutoutRange();
            }
        }
        timing.FramesLoadToArrival = frame - timing.FramesToLoad;
        return timing;
    }
    std::vector<std::string> MusicEvents() const {
        std::vector<std::string> music;
        for (const audio::AudioEvent& event : audio_.Events())
            if (event.Clip.rfind("bgm_", 0) == 0)
                music.push_back(std::string(audio::ToString(event.Kind)) + " " + event.Clip);
        return music;
    }

    audio::AudioOutput audio_;
    int arrivals_ = 0;
    rx::Disposable navigated_;
};

}  // namespace Content::Shell
