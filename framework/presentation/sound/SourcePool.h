#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/pool/ComponentPool.h"
#include "framework/presentation/sound/AudioInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"

namespace Dravo::Audio {

// The three pools of audio sources of the sound manager: effects and music keyed by their
// clip-table row, voices by clip name. Each pool keeps its sources under an object of its own
// ("Se(QX)", "Bgm(QX)", "Attention(QX)") made beneath the given parent.
class SourcePool {
public:
    using Source = engine::Handle<audio::AudioSource>;
    using Row = std::shared_ptr<AudioInfo>;

    // What the three pools share; `loop` is what a rented source is set to.
    template <class TKey>
    class KeyedPool : public Dravo::Pool::ComponentPool<TKey, audio::AudioSource> {
    public:
        using Instance = engine::Handle<audio::AudioSource>;

        engine::GameObject* Parent() const { return parent_.Get(); }

    protected:
        KeyedPool(engine::GameObject& parent, const char* name,
                  std::shared_ptr<const engine::Template> source, bool loop)
            : parent_(&engine::GameObject::Create(name, &parent.transform())),
              template_(std::move(source)),
              loop_(loop) {}

        // Never refuses a return.
        std::int32_t MaxPoolCount() const override { return std::numeric_limits<std::int32_t>::max(); }
        Instance CreateInstance() override;
        void OnBeforeRent(Instance& instance) override {
            Dravo::Pool::ComponentPool<TKey, audio::AudioSource>::OnBeforeRent(instance);
            instance->SetLoop(loop_);
        }
        // Silent and bare while idle.
        void OnBeforeReturn(Instance& instance) override {
            Dravo::Pool::ComponentPool<TKey, audio::AudioSource>::OnBeforeReturn(instance);
            if (!instance) return;
            instance->Stop();
            instance->SetClip(nullptr);
            instance->SetVolume(0);
            instance->SetOutputAudioMixerGroup(nullptr);
        }

    private:
        engine::Handle<engine::GameObject> parent_;
        std::shared_ptr<const engine::Template> template_;
        bool loop_;
    };

    class SePool final : public KeyedPool<Row> {
    public:
        SePool(engine::GameObject& parent, std::shared_ptr<const engine::Template> source)
            : KeyedPool(parent, "Se(QX)", std::move(source), false) {}
    };
    class BgmPool final : public KeyedPool<Row> {
    public:
        BgmPool(engine::GameObject& parent, std::shared_ptr<const engine::Template> source)
            : KeyedPool(parent, "Bgm(QX)", std::move(source), true) {}
    };
    class AttentionPool final : public KeyedPool<std::string> {
    public:
        AttentionPool(engine::GameObject& parent, std::shared_ptr<const engine::Template> source)
            : KeyedPool(parent, "Attention(QX)", std::move(source), false) {}
    };

    // A template that is null makes every creation of its pool fail.
    SourcePool(engine::GameObject& parent, std::shared_ptr<const engine::Template> se,
               std::shared_ptr<const engine::Template> bgm, std::shared_ptr<const engine::Template> attention)
        : se_(parent, std::move(se)),
          bgm_(parent, std::move(bgm)),
          attention_(parent, std::move(attention)) {}

    SePool& Se() { return se_; }
    BgmPool& Bgm() { return bgm_; }
    AttentionPool& Attention() { return attention_; }

    // Idle sources destroyed; no rent or return after it.
    void Dispose() {
        se_.Dispose();
        bgm_.Dispose();
        attention_.Dispose();
    }

    // Returns the sources rented under the key that are no longer playing.
    template <class TPool, class TKey>
    static void ReturnFinished(TPool& pool, const TKey& key) {
        const auto listed = *pool.RentList(key);
        for (const Source& source : listed)
            if (source && !source->isPlaying()) pool.Return(key, source);
    }

private:
    SePool se_;
    BgmPool bgm_;
    AttentionPool attention_;
};

template <class TKey>
typename SourcePool::KeyedPool<TKey>::Instance SourcePool::KeyedPool<TKey>::CreateInstance() {
    if (!template_) throw lang::NullReferenceException("The audio source template is not set.");
    engine::GameObject* parent = parent_.Get();
    if (parent == nullptr)
        throw lang::ObjectDisposedException("The source pool's object has been destroyed.");
    engine::GameObject& made = engine::Instantiate(*template_, &parent->transform());
    auto* source = made.GetComponent<audio::AudioSource>();
    if (source == nullptr) {
        engine::DestroyImmediate(&made);
        throw lang::InvalidOperationException("The audio source template " + template_->path() +
                                              " makes no AudioSource.");
    }
    return Instance(source);
}

}  // namespace Dravo::Audio
