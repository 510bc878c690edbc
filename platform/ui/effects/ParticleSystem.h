#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"

namespace ui {

// Particles are not simulated: plays, stops and emissions are counted where a renderer would
// read them.
class ParticleSystem final : public engine::Component {
public:
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool isPlaying() const { return playing_; }
    void Play() {
        playing_ = true;
        ++playCount_;
    }
    void Stop() { playing_ = false; }
    void Emit(std::int32_t count) {
        if (count > 0) emittedCount_ += count;
    }
    std::int32_t playCount() const { return playCount_; }
    std::int32_t emittedCount() const { return emittedCount_; }

protected:
    void Awake() override {
        if (playOnAwake_) Play();
    }

private:
    bool playOnAwake_ = false;
    bool playing_ = false;
    std::int32_t playCount_ = 0;
    std::int32_t emittedCount_ = 0;
};

}  // namespace ui
