/*
 * Keeps the current song with a record of what was heard, and finds cameras by component lookup
 * and by object name.
 */
#include "platform/scenario/Managers.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/ui/camera/Camera.h"

namespace scenario {

void SoundManager::PlayBgm(std::shared_ptr<const engine::AudioClip> clip) {
    current_ = std::move(clip);
    // A null clip is recorded as "", the same as a stop.
    heard_.push_back(current_ ? current_->name() : std::string());
}

void SoundManager::StopBgm() {
    current_.reset();
    heard_.emplace_back();
}

ui::Camera* LetterBoxCamera::CachedCamera() {
    // Looks again while the handle gives no camera, so one added after a first failed call is
    // still found.
    if (camera_.Get() == nullptr) camera_ = GetComponent<ui::Camera>();
    return camera_.Get();
}

LetterBoxCamera* CameraRoot::LetterBox() const { return GetComponentInChildren<LetterBoxCamera>(); }

CameraRoot* CameraManager::FindCameraRoot(std::string_view name) const {
    for (CameraRoot* root : GetComponentsInChildren<CameraRoot>())
        if (root->name() == name) return root;
    return nullptr;
}

}  // namespace scenario
