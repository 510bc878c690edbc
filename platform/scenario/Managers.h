#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace ui {
class Camera;
}

namespace scenario {

// Plays one song at a time; what would be heard is recorded (the clip's name, "" for a stop).
class SoundManager : public engine::Component {
public:
    void PlayBgm(std::shared_ptr<const engine::AudioClip> clip);
    void StopBgm();
    const std::shared_ptr<const engine::AudioClip>& CurrentBgm() const { return current_; }
    const std::vector<std::string>& Heard() const { return heard_; }

private:
    std::shared_ptr<const engine::AudioClip> current_;
    std::vector<std::string> heard_;
};

// A camera with the letter box of the content's aspect; its camera is cached on first use.
class LetterBoxCamera : public engine::Component {
public:
    ui::Camera* CachedCamera();

private:
    engine::Handle<ui::Camera> camera_;
};

// A named root of the engine's cameras (the object's name).
class CameraRoot : public engine::Component {
public:
    // The first letter-box camera among its active descendants.
    LetterBoxCamera* LetterBox() const;
};

// The engine's cameras: camera roots among its object's active descendants, by name.
class CameraManager : public engine::Component {
public:
    CameraRoot* FindCameraRoot(std::string_view name) const;
};

}  // namespace scenario
