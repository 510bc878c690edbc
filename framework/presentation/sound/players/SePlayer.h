#pragma once

#include <memory>
#include <string_view>

#include "framework/core/reflection/EnumEntry.h"
#include "framework/presentation/sound/AudioInfo.h"
#include "framework/presentation/sound/PlayerArgument.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Audio {

// Sound effects by key from the clip table's effect list: several at once, at most the row's
// DuplicateSize. A row's finished sources go back to the pool the next time the row plays.
class SePlayer {
public:
    explicit SePlayer(PlayerArgument argument) : argument_(std::move(argument)) {}

    // The effect whose key is the value's name, after `delay` seconds; failures go to the error
    // log ("指定されたSEがありません" + key for a key not in the table).
    template <NamedEnum E>
    void Play(E key, float delay) {
        Play(std::string_view(EnumName(key)), delay);
    }
    void Play(std::string_view key, float delay);
    // Gives the row's finished sources back at once; on subscription starts one more source, or
    // fails with "MAX_DUPLICATE_SIZE" when DuplicateSize sources are rented for the row. Gives
    // no value and does not complete.
    rx::Observable<rx::Unit> PlayAsObservable(const std::shared_ptr<AudioInfo>& row, float delay);
    // Every rented effect source back to the pool.
    void Stop();

private:
    PlayerArgument argument_;
};

}  // namespace Dravo::Audio
