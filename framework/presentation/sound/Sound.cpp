/*
 * Builds the sound manager in stages. InstallBindings adds the source parent and the settings
 * component, HookPresent hands the shared audio data to the hooks, and Hooked makes the three
 * players from what the hooks filled in. That order matters, because the pool hook needs the
 * source parent and the settings hook needs the component.
 */
#include "framework/presentation/sound/Sound.h"

#include <string>

#include "framework/core/container/Container.h"
#include "framework/presentation/sound/SourcePool.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Audio {

namespace {

template <class T>
T& Built(const std::unique_ptr<T>& player, const char* name) {
    if (!player) throw lang::NullReferenceException(std::string("Sound: the ") + name + " is not built yet");
    return *player;
}

}  // namespace

void Sound::Initialize() { (void)Di::Container::BindToManager<Sound>(); }

Audio::SePlayer& Sound::SePlayer() const { return Built(sePlayer_, "SePlayer"); }
Audio::BgmPlayer& Sound::BgmPlayer() const { return Built(bgmPlayer_, "BgmPlayer"); }
Audio::AttentionPlayer& Sound::AttentionPlayer() const { return Built(attentionPlayer_, "AttentionPlayer"); }

Config::SoundSetting& Sound::SoundSetting() const {
    Config::SoundSetting* setting = audioData_->SoundSetting.Get();
    if (setting == nullptr) throw lang::NullReferenceException("Sound: there is no SoundSetting");
    return *setting;
}

std::shared_ptr<ClipTableAsset> Sound::ClipList() const {
    return audioData_->PlayerArgument ? audioData_->PlayerArgument->Clip : nullptr;
}

void Sound::InstallBindings(Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    sourceParent_ = &engine::GameObject::Create("SourceParent", &transform());
    audioData_->SoundSetting = gameObject().AddComponent<Config::SoundSetting>();
}

// Wraps the shared pointer itself, so the hooks write into the manager's own AudioData. SoundHook
// unwraps exactly this type.
lang::Object Sound::HookPresent() { return lang::Object::Make(audioData_); }

void Sound::Hooked() {
    std::optional<Audio::PlayerArgument>& argument = audioData_->PlayerArgument;
    // Reached with no argument when the pool hook did not run or stopped early, and with a null
    // Clip when its template had no table.
    if (!argument || !argument->Clip) {
        engine::Debug::LogError("SoundのHookから" + std::string(ClipTableAsset::FullName) +
                                "に値がセットされていません");
        // Players over an empty table: every play is then reported instead of failing on
        // nothing.
        auto pool = argument ? argument->Pool : nullptr;
        // A pool that the hook already built is kept, and it was copied out above because emplace
        // destroys the old argument. A new pool gets null templates, so it can create no source.
        if (!pool && SourceParent() != nullptr)
            pool = std::make_shared<SourcePool>(*SourceParent(), nullptr, nullptr, nullptr);
        argument.emplace(std::make_shared<ClipTableAsset>(), std::move(pool));
    }
    // Without a source parent there is no pool; the players stay null and their accessors keep
    // throwing.
    if (!argument->Pool) return;
    sePlayer_ = std::make_unique<Audio::SePlayer>(*argument);
    bgmPlayer_ = std::make_unique<Audio::BgmPlayer>(*argument);
    attentionPlayer_ = std::make_unique<Audio::AttentionPlayer>(*argument, audioData_->AttentionMixerGroup);
}

void Sound::Dispose() {
    if (audioData_->PlayerArgument && audioData_->PlayerArgument->Pool)
        audioData_->PlayerArgument->Pool->Dispose();
    disposables_.Dispose();
}

Sound::Sound() = default;
Sound::~Sound() = default;

}  // namespace Dravo::Audio
