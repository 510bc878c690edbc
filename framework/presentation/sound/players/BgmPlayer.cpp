/*
 * Plays music by key and moves from one track to the next through a fade. No current track is
 * stored: each call reads the pool's rented sources, so the pool is the state that playing,
 * fading, pausing and stopping share. To change tracks, Play joins a fade stream and a start
 * stream, and the start is subscribed only once the fade completes. If the fade fails, the new
 * track does not start and the error goes to the log.
 */
#include "framework/presentation/sound/players/BgmPlayer.h"

#include <cstdint>
#include <exception>
#include <string>

#include "framework/presentation/sound/SourcePool.h"
#include "framework/presentation/sound/detail/LogFailure.h"
#include "platform/engine/Time.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/Concat.h"

namespace Dravo::Audio {

namespace {

// Volume below which a fade counts as finished. From 0.5 at a speed of 0.5 per second it is
// reached after about 0.8 seconds, and the source is cut off there instead of at zero.
constexpr float kFadeFloor = 0.1f;

bool AnyPlaying(const std::vector<SourcePool::Source>& sources) {
    for (const SourcePool::Source& source : sources)
        if (source && source->isPlaying()) return true;
    return false;
}

}  // namespace

std::shared_ptr<AudioInfo> BgmPlayer::CurrentTrack() const {
    for (const auto& [row, sources] : argument_.Pool->Bgm().RentListAll())
        if (AnyPlaying(*sources)) return row;
    return nullptr;
}

void BgmPlayer::Play(std::string_view key, float fadeSpeedRate) {
    const auto [found, row] = argument_.Clip->GetBgmAudioInfo(key);
    if (!found) {
        engine::Debug::LogError("指定されたBGMがありません" + std::string(key));
        return;
    }
    // A paused track does not count as current, so a new one then starts without a fade.
    const std::shared_ptr<AudioInfo> current = CurrentTrack();
    rx::Observable<rx::Unit> play;
    if (!current) {
        play = PlayAsObservable(row);
    } else if (current->IdentifierKey != key) {
        // Made now, so the new row's finished sources are given back before the fade.
        play = FadeOutBgmAsObservable(current, fadeSpeedRate).Concat(PlayAsObservable(row));
    } else {
        return;
    }
    // The fade runs over frames; the stream lets go of its subscriber once it has started the
    // track or failed.
    play.Subscribe([](const rx::Unit&) {}, &detail::LogFailure).Detach();
}

rx::Observable<rx::Unit> BgmPlayer::PlayAsObservable(const std::shared_ptr<AudioInfo>& row) {
    if (!row)
        return rx::Throw<rx::Unit>(lang::ArgumentNullException("Value cannot be null. (Parameter 'info')"));
    const std::shared_ptr<SourcePool> pool = argument_.Pool;
    // Done before the limit is checked on subscription, so that sources which have already ended
    // do not count against DuplicateSize.
    SourcePool::ReturnFinished(pool->Bgm(), row);
    return rx::Create<rx::Unit>([pool, row](rx::Observer<rx::Unit> observer) {
        try {
            SourcePool::BgmPool& bgm = pool->Bgm();
            // A paused track is not playing, so nothing faded it; left rented, Resume would sound
            // it beside this one.
            for (const auto& [other, sources] : bgm.RentListAll())
                if (other != row) SourcePool::ReturnFinished(bgm, other);
            // Counted before renting: with a DuplicateSize of 1, one source still rented gives 1
            // >= 1 and the start fails, while none rented gives 0 and it goes ahead.
            if (static_cast<std::int64_t>(bgm.RentList(row)->size()) >= row->DuplicateSize)
                throw lang::Exception(row->DisplayName + " MAX_DUPLICATE_SIZE");
            const SourcePool::Source source = bgm.Rent(row);
            source->SetClip(row->Clip);
            // Set on every start, because a finished fade returns its source to the pool with the
            // volume below 0.1.
            source->SetVolume(row->Volume);
            source->SetOutputAudioMixerGroup(row->MixerGroup);
            source->Play();
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return rx::Disposable::Empty();
    });
}

rx::Observable<rx::Unit> BgmPlayer::FadeOutBgmAsObservable(const std::shared_ptr<AudioInfo>& row,
                                                           float fadeOutSpeed) {
    if (!row)
        return rx::Throw<rx::Unit>(lang::ArgumentNullException("Value cannot be null. (Parameter 'info')"));
    const std::shared_ptr<SourcePool> pool = argument_.Pool;
    return rx::Create<rx::Unit>([pool, row, fadeOutSpeed](rx::Observer<rx::Unit> observer) {
        // Looked up on subscription, not when the stream is made, since the row's sources may
        // change in between.
        const auto rented = pool->Bgm().RentList(row);
        if (rented->empty()) {
            observer.OnError(std::make_exception_ptr(lang::Exception("曲が再生されていません")));
            return rx::Disposable::Empty();
        }
        const SourcePool::Source source = rented->front();
        if (!source || !source->isPlaying()) {
            observer.OnError(std::make_exception_ptr(lang::Exception("Not Playing BGM...")));
            return rx::Disposable::Empty();
        }
        // The frame subscription is what the caller gets back: disposing it stops the fade midway
        // and leaves the source rented at the volume reached.
        return rx::EveryUpdate().Subscribe(
            [pool, row, source, fadeOutSpeed, observer, done = false](std::int64_t) mutable {
                // Ignores a tick that arrives after the end or a failure, which would otherwise
                // return the source a second time.
                if (done) return;
                if (!source) {
                    done = true;
                    observer.OnError(std::make_exception_ptr(
                        lang::ObjectDisposedException("The faded music source has been destroyed.")));
                    return;
                }
                // Scaled by frame time, so the length of a fade does not hang on the frame rate:
                // at 0.5 per second a frame of 0.02 seconds takes off 0.01.
                const float volume = source->volume() - engine::Time::deltaTime() * fadeOutSpeed;
                source->SetVolume(volume);
                if (volume >= kFadeFloor) return;
                done = true;
                try {
                    // The source goes back before the completion below, since completing is what
                    // lets the joined stream in Play start the next track.
                    source->Stop();
                    pool->Bgm().Return(row, source);
                } catch (...) {
                    observer.OnError(std::current_exception());
                    return;
                }
                observer.OnNext(rx::Unit{});
                observer.OnCompleted();
            });
    });
}

void BgmPlayer::FadeOut(std::string_view key, float fadeSpeedRate) {
    const auto [found, row] = argument_.Clip->GetBgmAudioInfo(key);
    if (!found) {
        engine::Debug::LogError("指定されたBGMがありません" + std::string(key));
        return;
    }
    FadeOutBgmAsObservable(row, fadeSpeedRate)
        .Subscribe([](const rx::Unit&) {}, &detail::LogFailure)
        .Detach();
}

void BgmPlayer::FadeOut(float fadeSpeedRate) {
    // Each playing track gets its own fade subscription, so a failure in one stream does not end
    // the others.
    for (const auto& [row, sources] : argument_.Pool->Bgm().RentListAll())
        if (AnyPlaying(*sources)) FadeOut(std::string_view(row->IdentifierKey), fadeSpeedRate);
}

void BgmPlayer::Stop() { argument_.Pool->Bgm().ReturnAll(); }

void BgmPlayer::Pause() {
    // Paused sources stay rented, which is how Resume finds them again.
    for (const auto& [row, sources] : argument_.Pool->Bgm().RentListAll())
        for (const SourcePool::Source& source : *sources)
            if (source && source->isPlaying()) source->Pause();
}

void BgmPlayer::Resume() {
    for (const auto& [row, sources] : argument_.Pool->Bgm().RentListAll())
        for (const SourcePool::Source& source : *sources)
            if (source) source->UnPause();
}

}  // namespace Dravo::Audio
