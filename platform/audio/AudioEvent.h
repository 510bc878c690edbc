#pragma once

#include <string>

#include "platform/audio/AudioEventKind.h"

namespace audio {

// One entry of what would have been heard.
struct AudioEvent {
    AudioEventKind Kind = AudioEventKind::Play;
    std::string Clip;   // the clip's name
    float Volume = 0;   // the source's volume at that moment (0 to 1)
    std::string Group;  // the mixer group's name; empty when the source has none
    double Time = 0;    // unscaled seconds since start-up at which it happened

    // "Play Ok volume 1 group Se at 0.250"
    std::string ToString() const;
};

}  // namespace audio
