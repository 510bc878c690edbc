#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace anim {

// An animator driven by state name, headless: Play(name) records the state and restarts its clip;
// a clip whose length the content gave ends that many seconds of scaled time later, when the
// clip's end event runs (the engine's animation event at the clip's last key). A state without a
// length has no end. Playing another state before the end drops the pending end.
//
//   Play("A") with A 1 s long, end event e : frame at or past 1 s: e(), once
class StatePlayer : public engine::Component {
public:
    // The clip length of a state, in seconds.
    void SetClipLength(std::string name, float seconds) { lengths_[std::move(name)] = seconds; }
    // Called at the end of that state's clip.
    void SetClipEndEvent(std::string name, std::function<void()> event) { ends_[std::move(name)] = std::move(event); }

    void Play(std::string_view stateName);

    // Every state played, in order.
    const std::vector<std::string>& Played() const { return played_; }
    const std::string& CurrentState() const { return current_; }
    bool IsPlaying() const { return remaining_ >= 0; }

protected:
    void Update() override;

private:
    std::map<std::string, float, std::less<>> lengths_;
    std::map<std::string, std::function<void()>, std::less<>> ends_;
    std::vector<std::string> played_;
    std::string current_;
    float remaining_ = -1;
};

}  // namespace anim
