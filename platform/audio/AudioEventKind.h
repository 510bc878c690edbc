#pragma once

#include <string_view>

namespace audio {

// What happened to a source, as a listener would notice it.
enum class AudioEventKind {
    Play,    // a sound began (after its delay, if it had one)
    Stop,    // a sounding or paused source was stopped
    Pause,   // a sounding source was paused
    Resume,  // a paused source sounds again from where it was
    End,     // a clip that does not loop reached its end
};

constexpr std::string_view ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "Play";
        case AudioEventKind::Stop:
            return "Stop";
        case AudioEventKind::Pause:
            return "Pause";
        case AudioEventKind::Resume:
            return "Resume";
        case AudioEventKind::End:
            return "End";
    }
    return "?";
}

}  // namespace audio
