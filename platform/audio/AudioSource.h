#pragma once

#include <memory>

#include "platform/audio/AudioEventKind.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/Component.h"

namespace audio {

// A source that plays one clip through a mixer group. It keeps time with the engine's unscaled
// clock, so a clip that does not loop ends its length after it began; nothing reaches a device,
// and each start, stop, pause, resume and end is told to the installed AudioOutput.
//
// isPlaying() holds from Play (or PlayDelayed, during the delay as well) until Stop, Pause or
// the clip's end; a paused source is not playing. Giving the source another clip stops it.
// Switching its object off stops it too.
class AudioSource : public engine::Component {
public:
    const std::shared_ptr<const engine::AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const engine::AudioClip> clip);
    // 0 to 1; other values are clamped.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    bool isPlaying() const;
    // Seconds into the clip (0 while waiting for a delayed start or stopped).
    float time() const;

    // From the start of the clip (again, when it is playing). Without a clip, or on a source that
    // is switched off, nothing plays (the latter with a warning).
    void Play();
    // As Play, `delay` seconds from now; a delay of 0 or less plays at once.
    void PlayDelayed(float delay);
    void Stop();
    // A source waiting for its delayed start keeps the rest of its delay.
    void Pause();
    void UnPause();

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Running, Paused };

    static double Now();
    // Whether a running source has passed the end of its clip at `now`.
    bool Ended(double now) const;
    // Tells the delayed start and the end that have come by now.
    void Refresh();
    void Tell(AudioEventKind kind, double at) const;
    bool CanPlay() const;
    void WarnSwitchedOff() const;

    std::shared_ptr<const engine::AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    std::shared_ptr<AudioMixerGroup> group_;

    State state_ = State::Stopped;
    // While running: the clock time of the clip's beginning (ahead of now during a delay).
    double startAt_ = 0;
    // While paused: seconds into the clip, negative for a delay still to run.
    double pausedAt_ = 0;
    // The start of this run has been told.
    bool heard_ = false;
};

}  // namespace audio
