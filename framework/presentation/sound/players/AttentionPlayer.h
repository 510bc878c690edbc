#pragma once

#include <memory>

#include "framework/presentation/sound/PlayerArgument.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Audio {

// Clips handed over directly (the characters' voices), once each, on the attention mixer group,
// with no limit on plays of one clip. Sources are rented under the clip's name.
class AttentionPlayer {
public:
    AttentionPlayer(PlayerArgument argument, std::shared_ptr<audio::AudioMixerGroup> group)
        : argument_(std::move(argument)), group_(std::move(group)) {}

    // After `delay` seconds at `volume` (0 to 1); failures go to the error log
    // ("指定されたAttentionがありません" for no clip).
    void Play(const std::shared_ptr<const engine::AudioClip>& clip, float delay, float volume);
    // Gives the clip's finished sources back at once; on subscription starts a source. Gives no
    // value and does not complete.
    rx::Observable<rx::Unit> PlayAsObservable(const std::shared_ptr<const engine::AudioClip>& clip,
                                              float delay, float volume);
    // Every rented voice source back to the pool.
    void Stop();

private:
    PlayerArgument argument_;
    std::shared_ptr<audio::AudioMixerGroup> group_;
};

}  // namespace Dravo::Audio
