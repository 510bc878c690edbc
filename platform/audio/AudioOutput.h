#pragma once

#include <vector>

#include "platform/audio/AudioEvent.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/Subject.h"

namespace audio {

// The stand-in for the sound device: nothing is played, every source tells it what would have
// been heard. Making one installs it as Current until it is destroyed (the one before comes
// back); with none installed sources play unheard. Main thread only.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Null when none is installed.
    static AudioOutput* Current();

    // Everything heard since it was made or cleared, in the order it was told.
    const std::vector<AudioEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    // Each event as it is told (hot).
    rx::Observable<AudioEvent> OnEvent() const { return subject_.AsObservable(); }

    void Record(AudioEvent event);

private:
    AudioOutput* previous_;
    std::vector<AudioEvent> events_;
    rx::Subject<AudioEvent> subject_;
};

}  // namespace audio
