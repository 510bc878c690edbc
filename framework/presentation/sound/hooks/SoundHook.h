#pragma once

#include "framework/core/hook/Hooker.h"
#include "platform/lang/Object.h"

namespace Dravo::Audio {

// The sound manager's one hook: runs the mixer, pool and settings hooks on its own object, in
// that order, with the manager's audio data (std::shared_ptr<Sound::AudioData>).
class SoundHook : public Hook::Hooker {
public:
    void Hook(lang::Object present, Di::BaseManager& manager) override;
};

}  // namespace Dravo::Audio
