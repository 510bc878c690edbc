/*
 * Plays clips that the caller hands over, on sources rented from the pool under the clip's name.
 * Play checks the clip, builds the stream and subscribes to it; that subscription is what rents
 * and starts a source. An exception while starting becomes the stream's error, which Play sends to
 * the log.
 */
#include "framework/presentation/sound/players/AttentionPlayer.h"

#include <exception>
#include <string>

#include "framework/presentation/sound/SourcePool.h"
#include "framework/presentation/sound/detail/LogFailure.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Throw.h"

namespace Dravo::Audio {

void AttentionPlayer::Play(const std::shared_ptr<const engine::AudioClip>& clip, float delay, float volume) {
    if (!clip) {
        engine::Debug::LogError("指定されたAttentionがありません");
        return;
    }
    // Disposing at once cancels nothing: the source is started during Subscribe, and the stream
    // hands back an empty disposable.
    PlayAsObservable(clip, delay, volume).Subscribe([](const rx::Unit&) {}, &detail::LogFailure).Dispose();
}

rx::Observable<rx::Unit> AttentionPlayer::PlayAsObservable(
    const std::shared_ptr<const engine::AudioClip>& clip, float delay, float volume) {
    if (!clip)
        return rx::Throw<rx::Unit>(lang::ArgumentNullException("Value cannot be null. (Parameter 'clip')"));
    const std::shared_ptr<SourcePool> pool = argument_.Pool;
    SourcePool::ReturnFinished(pool->Attention(), clip->name());
    // The lambda holds the pool and the group themselves, not this player, so the stream can still
    // be subscribed after the player is gone.
    return rx::Create<rx::Unit>([pool, clip, delay, volume, group = group_](rx::Observer<rx::Unit> observer) {
        try {
            const SourcePool::Source source = pool->Attention().Rent(clip->name());
            source->SetClip(clip);
            source->SetOutputAudioMixerGroup(group);
            source->SetVolume(volume);
            source->PlayDelayed(delay);
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return rx::Disposable::Empty();
    });
}

void AttentionPlayer::Stop() { argument_.Pool->Attention().ReturnAll(); }

}  // namespace Dravo::Audio
