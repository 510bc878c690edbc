/*
 * Starts sound effects by key, each on a source rented from the pool under its table row. Play
 * looks the row up and subscribes to the stream from PlayAsObservable, which checks the row's
 * limit, rents a source and starts it with its delay. The pool's rent list is the only count of
 * running effects.
 */
#include "framework/presentation/sound/players/SePlayer.h"

#include <exception>
#include <string>

#include "framework/presentation/sound/SourcePool.h"
#include "framework/presentation/sound/detail/LogFailure.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Throw.h"

namespace Dravo::Audio {

void SePlayer::Play(std::string_view key, float delay) {
    const auto [found, row] = argument_.Clip->GetSeAudioInfo(key);
    if (!found) {
        engine::Debug::LogError("指定されたSEがありません" + std::string(key));
        return;
    }
    // Nothing to cancel: the source keeps its own delay.
    PlayAsObservable(row, delay).Subscribe([](const rx::Unit&) {}, &detail::LogFailure).Dispose();
}

rx::Observable<rx::Unit> SePlayer::PlayAsObservable(const std::shared_ptr<AudioInfo>& row, float delay) {
    if (!row)
        return rx::Throw<rx::Unit>(lang::ArgumentNullException("Value cannot be null. (Parameter 'info')"));
    const std::shared_ptr<SourcePool> pool = argument_.Pool;
    // Happens when the stream is made, ahead of the count below; a source that ends between this
    // call and the subscription still counts as rented.
    SourcePool::ReturnFinished(pool->Se(), row);
    return rx::Create<rx::Unit>([pool, row, delay](rx::Observer<rx::Unit> observer) {
        try {
            SourcePool::SePool& se = pool->Se();
            // With a DuplicateSize of 3, two rented sources let a third start, and three make the
            // next start fail. The check comes first, so a refused effect rents nothing.
            if (static_cast<std::int64_t>(se.RentList(row)->size()) >= row->DuplicateSize)
                throw lang::Exception("MAX_DUPLICATE_SIZE");
            const SourcePool::Source source = se.Rent(row);
            source->SetClip(row->Clip);
            source->SetVolume(row->Volume);
            source->SetOutputAudioMixerGroup(row->MixerGroup);
            source->PlayDelayed(delay);
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return rx::Disposable::Empty();
    });
}

void SePlayer::Stop() { argument_.Pool->Se().ReturnAll(); }

}  // namespace Dravo::Audio
