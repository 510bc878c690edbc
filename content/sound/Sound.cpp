/*
 * Sets up sound from tables in code: each table entry becomes a clip row tied to a mixer group,
 * and the rows go into a clip table held by the hook object. Register files the hook's builder as
 * a template and adds the sound manager's initialiser, which runs before the first scene loads.
 * One mixer is shared by the rows and the mixer hook, so both refer to the same groups.
 */
#include "content/sound/Sound.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/presentation/sound/ClipTableAsset.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/hooks/MixerHook.h"
#include "framework/presentation/sound/hooks/ShrinkTimerHook.h"
#include "framework/presentation/sound/hooks/SoundHook.h"
#include "framework/presentation/sound/hooks/SoundSettingHook.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InitializerPhase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"

namespace Content::Sound {

namespace {

using Dravo::Audio::AudioInfo;

// One entry of the tables below: the key that identifies the sound, the clip's name and its length
// in seconds.
struct SampleClip {
    const char* Key;
    const char* Clip;
    float Seconds;
};

// Effects are short; music loops, so its length only matters to the trace.
constexpr SampleClip kEffects[] = {
    {"Ok", "se_ok", 0.4f},
    {"Cancel", "se_cancel", 0.35f},
    {"Select", "se_select", 0.25f},
    {"WindowOpen", "se_window_open", 0.6f},
    {"TapPunch", "se_tap_punch", 0.3f},
    {"Start", "se_start", 1.2f},
};
// Keys have to match the names the game asks for; an entry with a misspelt key still compiles.
constexpr SampleClip kMusic[] = {
    {"Home_Main", "bgm_home_main", 96.0f},
    {"Akiba_Main", "bgm_akiba_main", 88.0f},
    {"Puzzle_Main", "bgm_puzzle_main", 72.0f},
    {"Title_Main", "bgm_title_main", 64.0f},
    // The developer samples' music key.
    {"Main", "bgm_sample_main", 60.0f},
};

// Turns an entry into a table row. The key becomes the identifier and the clip's name doubles as
// the display name. The caller picks the group, which decides whether the row is mixed as an
// effect or as music.
std::shared_ptr<AudioInfo> Row(const SampleClip& sample, std::shared_ptr<audio::AudioMixerGroup> group) {
    auto row = std::make_shared<AudioInfo>();
    row->IdentifierKey = sample.Key;
    row->DisplayName = sample.Clip;
    row->Clip = std::make_shared<const engine::AudioClip>(sample.Clip, sample.Seconds, 2, 44100);
    row->MixerGroup = std::move(group);
    return row;
}

// The three sources share this builder and differ only in path. They belong to the hook through
// shared pointers and are not registered with the resources.
std::shared_ptr<const engine::Template> SourceTemplate(const char* path) {
    return std::make_shared<const engine::Template>(
        path, [](engine::GameObject& root) { root.AddComponent<audio::AudioSource>(); });
}

void BuildHook(engine::GameObject& root) {
    root.AddComponent<Dravo::Audio::SoundHook>();

    // Each run of the builder makes its own mixer. The group names are looked up again as strings
    // below, so rename them in both places.
    auto mixer = std::make_shared<audio::AudioMixer>(
        "SoundMixer", std::vector<std::string>{"Se", "Bgm", "Voice"},
        std::vector<std::pair<std::string, float>>{
            {"SeVol", 0.0f}, {"BgmVol", 0.0f}, {"SeMasterVol", 0.0f}, {"BgmMasterVol", 0.0f}});
    if (auto* hook = root.AddComponent<Dravo::Audio::MixerHook>()) {
        hook->Mixer = mixer;
        // Attention sounds go through the "Voice" group, which no row of the clip table uses.
        hook->AttentionMixerGroup = mixer->FindGroup("Voice");
    }

    auto table = std::make_shared<Dravo::Audio::ClipTableAsset>();
    // Effects go to SeList and music to BgmList, each with its own group, so the two can be set to
    // different volumes.
    for (const SampleClip& effect : kEffects) table->SeList.push_back(Row(effect, mixer->FindGroup("Se")));
    for (const SampleClip& track : kMusic) table->BgmList.push_back(Row(track, mixer->FindGroup("Bgm")));
    if (auto* hook = root.AddComponent<Dravo::Audio::ShrinkTimerHook>()) {
        // The table is moved away here, so it must be complete by now and cannot be used
        // afterwards.
        hook->ClipTable = std::move(table);
        hook->SeSource = SourceTemplate("Sound/SeSource");
        hook->BgmSource = SourceTemplate("Sound/BgmSource");
        hook->AttentionSource = SourceTemplate("Sound/AttentionSource");
    }
    root.AddComponent<Dravo::Audio::SoundSettingHook>();
}

}  // namespace

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate("Hook/Sound/SoundHook", &BuildHook);
    // Adds the initialiser to the phase before scene loading, by which time the hook template
    // above is registered.
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &Dravo::Audio::Sound::Initialize);
}

}  // namespace Content::Sound
