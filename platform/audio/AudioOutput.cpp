#include "platform/audio/AudioOutput.h"

#include <utility>

namespace audio {

namespace {
// The installed device, as the engine is current: one at a time, restored in reverse.
AudioOutput* current = nullptr;
}  // namespace

AudioOutput::AudioOutput() : previous_(current) { current = this; }

AudioOutput::~AudioOutput() {
    if (current == this) current = previous_;
}

AudioOutput* AudioOutput::Current() { return current; }

void AudioOutput::Record(AudioEvent event) {
    events_.push_back(event);
    // The local copy: a listener that makes a sound of its own grows the list under us.
    subject_.OnNext(event);
}

}  // namespace audio
