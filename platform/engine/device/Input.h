#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace engine {

// Input as the frame sees it. Tests and the client feed it between frames; the feed becomes this
// frame's state at the frame's input step, so "down this frame" is true for exactly one frame.
class Input {
public:
    static constexpr std::int32_t kMouseButtons = 3;

    static Input& Current();

    // The back (escape) key went down in this frame.
    bool GetBackKeyDown() const { return backKeyDown_; }
    void PressBackKey() { backKeyQueued_ = true; }

    std::int32_t touchCount() const { return touchCount_; }
    void SetTouchCount(std::int32_t count) { touchCount_ = count; }

    // Held in this frame / went down in this frame / went up in this frame. Other buttons: false.
    bool GetMouseButton(std::int32_t button) const;
    bool GetMouseButtonDown(std::int32_t button) const;
    bool GetMouseButtonUp(std::int32_t button) const;
    void SetMouseButton(std::int32_t button, bool pressed);
    Vector3 mousePosition() const { return mousePosition_; }
    void SetMousePosition(Vector3 position) { mousePosition_ = position; }

    // Engine side: latches the feed as this frame's state.
    void BeginFrame();

private:
    static bool Valid(std::int32_t button) { return button >= 0 && button < kMouseButtons; }

    bool backKeyQueued_ = false;
    bool backKeyDown_ = false;
    std::int32_t touchCount_ = 0;
    std::array<bool, kMouseButtons> feed_{};
    std::array<bool, kMouseButtons> held_{};
    std::array<bool, kMouseButtons> previous_{};
    Vector3 mousePosition_;
};

}  // namespace engine
