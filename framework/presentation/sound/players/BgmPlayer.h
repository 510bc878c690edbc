#pragma once

#include <memory>
#include <string_view>

#include "framework/core/reflection/EnumEntry.h"
#include "framework/presentation/sound/AudioInfo.h"
#include "framework/presentation/sound/PlayerArgument.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Audio {

// One music track at a time, by key from the clip table's music list, looping. Changing tracks
// fades the playing one out first; what plays is read from the pool (the rows with rented sources
// and whether each source is playing).
class BgmPlayer {
public:
    explicit BgmPlayer(PlayerArgument argument) : argument_(std::move(argument)) {}

    // Starts the track whose key is the value's name, or changes to it: a track playing under
    // another key fades out at `fadeSpeedRate` (volume per second) first, the same key plays on.
    // Failures go to the error log ("指定されたBGMがありません" + key for a key not in the table).
    template <NamedEnum E>
    void Play(E key, float fadeSpeedRate) {
        Play(std::string_view(EnumName(key)), fadeSpeedRate);
    }
    void Play(std::string_view key, float fadeSpeedRate);
    // Gives the row's finished sources back at once. On subscription the sources of other rows
    // that are not playing (paused) go back to the pool, so that a later Resume cannot sound two
    // tracks; then one looping source of the row starts, or it fails with DisplayName +
    // " MAX_DUPLICATE_SIZE". Gives no value and does not complete.
    rx::Observable<rx::Unit> PlayAsObservable(const std::shared_ptr<AudioInfo>& row);
    // Lowers the row's first rented source each frame by the frame's seconds times
    // `fadeOutSpeed`; at the first frame below 0.1 it stops and returns it, gives one unit and
    // completes. Fails with "曲が再生されていません" when the row has no rented source and with
    // "Not Playing BGM..." when that source is not playing.
    rx::Observable<rx::Unit> FadeOutBgmAsObservable(const std::shared_ptr<AudioInfo>& row,
                                                    float fadeOutSpeed);
    template <NamedEnum E>
    void FadeOut(E key, float fadeSpeedRate) {
        FadeOut(std::string_view(EnumName(key)), fadeSpeedRate);
    }
    void FadeOut(std::string_view key, float fadeSpeedRate);
    // Every track that is playing.
    void FadeOut(float fadeSpeedRate);
    // Every rented music source back to the pool at once, without a fade.
    void Stop();
    // Pauses the playing sources; resumes every rented one.
    void Pause();
    void Resume();

private:
    // The first row, in renting order, with a source that is playing; null when none plays.
    std::shared_ptr<AudioInfo> CurrentTrack() const;

    PlayerArgument argument_;
};

}  // namespace Dravo::Audio
