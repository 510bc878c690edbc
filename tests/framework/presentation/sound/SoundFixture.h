#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/container/Container.h"
#include "framework/presentation/sound/ClipTableAsset.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/hooks/MixerHook.h"
#include "framework/presentation/sound/hooks/ShrinkTimerHook.h"
#include "framework/presentation/sound/hooks/SoundHook.h"
#include "framework/presentation/sound/hooks/SoundSettingHook.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Audio::Testing {

// The sound manager on a fresh engine, set up by a hook template of the test's own: effects of
// 0.5 s named after their keys (the six SeEnum names unless a test changes SeKeys), music of
// 60 s ("Home_Main", "Title_Main", "Akiba_Main"), a mixer whose four parameters start at -20 dB,
// and an output that records what is heard. Tests change the members before the first Manager().
class SoundTest : public qx::testing::EngineTest {
protected:
    static constexpr float InitialDecibel = -20.0f;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterHook();
    }
    // Again after Restart(), on the new engine.
    void RegisterHook() {
        RegisterTemplate("Hook/Sound/TestSound", [this](engine::GameObject& root) { BuildHook(root); });
    }

    Sound& Manager() { return Di::Container::BindToManager<Sound>(); }

    // The sources of one pool ("Se(QX)", "Bgm(QX)", "Attention(QX)"): rented ones are active,
    // idle ones inactive.
    std::vector<audio::AudioSource*> Sources(std::string_view pool, bool rented) {
        std::vector<audio::AudioSource*> found;
        engine::Transform* parent = Manager().SourceParent()->transform().Find(pool);
        if (parent == nullptr) return found;
        for (std::int32_t i = 0; i < parent->childCount(); ++i) {
            engine::GameObject& child = parent->GetChild(i).gameObject();
            if (child.activeSelf() == rented && !child.isDestroyPending())
                found.push_back(child.GetComponent<audio::AudioSource>());
        }
        return found;
    }
    std::size_t Rented(std::string_view pool) { return Sources(pool, true).size(); }
    std::size_t Idle(std::string_view pool) { return Sources(pool, false).size(); }

    static std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) {
        return std::make_shared<const engine::AudioClip>(std::move(name), seconds, 2, 44100);
    }

    // Heard events of one kind and clip.
    std::size_t Count(audio::AudioEventKind kind, const std::string& clip) const {
        std::size_t count = 0;
        for (const audio::AudioEvent& event : output_.Events())
            if (event.Kind == kind && event.Clip == clip) ++count;
        return count;
    }
    float Decibel(std::string_view parameter) {
        float value = 1;
        EXPECT_TRUE(Manager().Mixer()->GetFloat(parameter, value)) << parameter;
        return value;
    }

    std::vector<std::string> SeKeys{"Ok", "Cancel", "Select", "WindowOpen", "TapPunch", "Start"};
    std::vector<std::string> BgmKeys{"Home_Main", "Title_Main", "Akiba_Main"};
    std::int32_t DuplicateSize = 5;
    bool WithMixer = true;
    bool WithClipTable = true;
    std::shared_ptr<const ClipTableAsset> Asset;  // the template's table, kept for comparison
    audio::AudioOutput output_;

private:
    void BuildHook(engine::GameObject& root) {
        root.AddComponent<SoundHook>();
        auto* mixerHook = root.AddComponent<MixerHook>();
        auto mixer = std::make_shared<audio::AudioMixer>(
            "TestMixer", std::vector<std::string>{"Se", "Bgm", "Voice"},
            std::vector<std::pair<std::string, float>>{{"SeVol", InitialDecibel},
                                                       {"BgmVol", InitialDecibel},
                                                       {"SeMasterVol", InitialDecibel},
                                                       {"BgmMasterVol", InitialDecibel}});
        if (WithMixer) mixerHook->Mixer = mixer;
        mixerHook->AttentionMixerGroup = mixer->FindGroup("Voice");

        auto table = std::make_shared<ClipTableAsset>();
        for (const std::string& key : SeKeys)
            table->SeList.push_back(std::make_shared<AudioInfo>(AudioInfo{
                key, key + " effect", Clip(key, 0.5f), 0.8f, DuplicateSize, mixer->FindGroup("Se")}));
        for (const std::string& key : BgmKeys)
            table->BgmList.push_back(std::make_shared<AudioInfo>(AudioInfo{
                key, key + " music", Clip(key, 60.0f), 1.0f, DuplicateSize, mixer->FindGroup("Bgm")}));
        Asset = table;

        auto* pools = root.AddComponent<ShrinkTimerHook>();
        if (WithClipTable) pools->ClipTable = table;
        auto source = [](const char* path) {
            return std::make_shared<const engine::Template>(
                path, [](engine::GameObject& object) { object.AddComponent<audio::AudioSource>(); });
        };
        pools->SeSource = source("Sound/SeSource");
        pools->BgmSource = source("Sound/BgmSource");
        pools->AttentionSource = source("Sound/AttentionSource");
        root.AddComponent<SoundSettingHook>();
    }
};

}  // namespace Dravo::Audio::Testing
