#pragma once

#include <memory>
#include <optional>

#include "framework/core/container/BaseManager.h"
#include "framework/presentation/sound/ClipTableAsset.h"
#include "framework/presentation/sound/PlayerArgument.h"
#include "framework/presentation/sound/config/SoundSetting.h"
#include "framework/presentation/sound/players/AttentionPlayer.h"
#include "framework/presentation/sound/players/BgmPlayer.h"
#include "framework/presentation/sound/players/SePlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/lang/Object.h"
#include "platform/rx/disposables/CompositeDisposable.h"

namespace Dravo::Audio {

// The manager every sound goes through. Its hook template sets it up (mixer, clip table, source
// templates, pool tuning, settings file); once hooked it holds the three players over its own
// copy of the clip table and its source pools, and the settings component on its object.
class Sound : public Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Sound();
    ~Sound() override;

    // What the hooks fill; the hooks are handed it as std::shared_ptr<AudioData>.
    struct AudioData {
        std::optional<Audio::PlayerArgument> PlayerArgument;
        engine::Handle<Config::SoundSetting> SoundSetting;
        std::shared_ptr<audio::AudioMixer> Mixer;
        std::shared_ptr<audio::AudioMixerGroup> AttentionMixerGroup;
    };

    // Before the first scene loads: makes the manager, whose hooks run inside the call. Register
    // with engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, ...).
    static void Initialize();

    // The players exist once the manager is hooked; before that these raise
    // lang::NullReferenceException.
    Audio::SePlayer& SePlayer() const;
    Audio::BgmPlayer& BgmPlayer() const;
    Audio::AttentionPlayer& AttentionPlayer() const;
    // Raises lang::NullReferenceException when the component could not be added.
    Config::SoundSetting& SoundSetting() const;
    // The manager's copy of the clip table; null before hooking.
    std::shared_ptr<ClipTableAsset> ClipList() const;
    const std::shared_ptr<audio::AudioMixer>& Mixer() const { return audioData_->Mixer; }
    engine::GameObject* SourceParent() const { return sourceParent_.Get(); }
    void SetSourceParent(engine::GameObject* parent) { sourceParent_ = parent; }
    // Ends with the manager: the pools' preloads and shrink timers.
    rx::CompositeDisposable& Disposables() { return disposables_; }

    // Disposes the pools (idle sources destroyed), then the disposables. Runs when the manager's
    // object is destroyed.
    void Dispose();

protected:
    void InstallBindings(Di::ModuleInject& inject) override;
    lang::Object HookPresent() override;
    void Hooked() override;
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<AudioData> audioData_ = std::make_shared<AudioData>();
    std::unique_ptr<Audio::SePlayer> sePlayer_;
    std::unique_ptr<Audio::BgmPlayer> bgmPlayer_;
    std::unique_ptr<Audio::AttentionPlayer> attentionPlayer_;
    engine::Handle<engine::GameObject> sourceParent_;
    rx::CompositeDisposable disposables_;
};

}  // namespace Dravo::Audio
