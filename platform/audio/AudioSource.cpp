/*
 * Plays clips as arithmetic on the engine's unscaled clock: a run is a start time, and the
 * position is the clock minus that time. No timer fires at a delayed start or at a clip's end;
 * Refresh notices both after the fact and reports them with the time they were due. Update calls
 * it, and so do the methods that change the playing state before they act, so overdue events come
 * out ahead of new ones. The queries change nothing and test for the end themselves, so they are
 * right even before the next Refresh.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"

namespace audio {

namespace {
// The fixed clock advances by sums of the delta: a 0.5 s clip begun at frame 10 of 1/60 s must
// end at frame 40, not one frame later for the last bit of rounding.
constexpr double kClockTolerance = 1e-9;
}  // namespace

double AudioSource::Now() {
    const engine::Engine* running = engine::Engine::TryCurrent();
    return running != nullptr ? running->clock().UnscaledTime : 0.0;
}

void AudioSource::SetClip(std::shared_ptr<const engine::AudioClip> clip) {
    // Stopped before the swap, so that the Stop event carries the old clip's name. Setting the
    // same clip again does not interrupt it.
    if (clip != clip_ && state_ != State::Stopped) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::Ended(double now) const {
    if (loop_ || !clip_) return false;
    return now - startAt_ + kClockTolerance >= static_cast<double>(clip_->length());
}

bool AudioSource::isPlaying() const { return state_ == State::Running && !Ended(Now()); }

float AudioSource::time() const {
    double position = 0;
    if (state_ == State::Running && !Ended(Now()))
        position = Now() - startAt_;
    else if (state_ == State::Paused)
        position = pausedAt_;
    // During a delay the position is negative, running or paused, and reads as 0.
    if (position <= 0 || !clip_) return 0;
    const double length = clip_->length();
    // A looping clip of 2 s that began 5 s ago is at 1 s.
    if (loop_ && length > 0) position = std::fmod(position, length);
    return static_cast<float>(std::min(position, length));
}

void AudioSource::Refresh() {
    if (state_ != State::Running) return;
    const double now = Now();
    if (!heard_ && now + kClockTolerance >= startAt_) {
        // Set before telling, so a listener that calls back into this source does not get the
        // start told twice.
        heard_ = true;
        Tell(AudioEventKind::Play, startAt_);
    }
    if (heard_ && Ended(now)) {
        state_ = State::Stopped;
        // Ended is true only when there is a clip, so clip_ is not null here.
        Tell(AudioEventKind::End, startAt_ + clip_->length());
    }
}

void AudioSource::Tell(AudioEventKind kind, double at) const {
    AudioOutput* output = AudioOutput::Current();
    if (output == nullptr) return;
    output->Record(AudioEvent{kind, clip_ ? clip_->name() : std::string(), volume_,
                              group_ ? group_->name() : std::string(), at});
}

bool AudioSource::CanPlay() const {
    if (!clip_) return false;
    if (!isActiveAndEnabled()) {
        WarnSwitchedOff();
        return false;
    }
    return true;
}

void AudioSource::WarnSwitchedOff() const {
    engine::Debug::LogWarning("AudioSource: cannot play a source that is switched off (" +
                              gameObject().name() + ")");
}

void AudioSource::Play() {
    // A clip that ran out since the last update must have its End told before startAt_ is
    // overwritten. A run still going is restarted without a Stop event.
    Refresh();
    if (!CanPlay()) return;
    state_ = State::Running;
    startAt_ = Now();
    heard_ = false;
    // The start is due now, so this tells Play at once instead of at the next Update.
    Refresh();
}

void AudioSource::PlayDelayed(float delay) {
    if (delay <= 0) {
        Play();
        return;
    }
    Refresh();
    if (!CanPlay()) return;
    state_ = State::Running;
    startAt_ = Now() + static_cast<double>(delay);
    heard_ = false;
}

void AudioSource::Stop() {
    Refresh();
    if (state_ == State::Stopped) return;
    // A source stopped during its delay was never heard, so no Stop is told.
    if (heard_) Tell(AudioEventKind::Stop, Now());
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    Refresh();
    if (state_ != State::Running) return;
    // Paused at 11 with a start due at 12, this is -1; UnPause at 20 then sets the start to 21,
    // which keeps the remaining second of delay.
    pausedAt_ = Now() - startAt_;
    state_ = State::Paused;
    if (heard_) Tell(AudioEventKind::Pause, Now());
}

void AudioSource::UnPause() {
    Refresh();
    if (state_ != State::Paused) return;
    if (!isActiveAndEnabled()) {
        WarnSwitchedOff();
        return;
    }
    state_ = State::Running;
    startAt_ = Now() - pausedAt_;
    if (heard_) Tell(AudioEventKind::Resume, Now());
    Refresh();
}

void AudioSource::Update() { Refresh(); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace audio
