#pragma once

#include <utility>

#include "platform/task/detail/FrameOwner.h"

namespace task::detail {

// One suspended wait with possibly several resumers (the awaited event, a cancellation): the
// first to fire writes the outcome into the awaiter and resumes the frame, the rest do nothing.
// The resumers share it and through it own the frame; the awaiter keeps only a weak reference
// (it lives in the frame) and detaches on destruction so that a late resumer touches nothing.
// Firing while the awaiter is still setting up records the outcome without resuming; the
// awaiter then continues at once instead of suspending.
template <typename Outcome>
class Resumption {
public:
    Resumption(FrameRef frame, Outcome* target) : frame_(std::move(frame)), target_(target) {}
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;

    void Fire(Outcome outcome) {
        if (fired_) return;
        fired_ = true;
        if (target_ != nullptr) *target_ = std::move(outcome);
        FrameRef frame = std::move(frame_);
        if (!settingUp_ && frame) Resume(std::move(frame));
    }

    // Ends the set-up; true when the frame is to suspend, false when it already fired.
    bool Suspend() {
        settingUp_ = false;
        return !fired_;
    }

    void Detach() {
        target_ = nullptr;
        frame_.reset();
    }

private:
    FrameRef frame_;
    Outcome* target_;
    bool fired_ = false;
    bool settingUp_ = true;
};

}  // namespace task::detail
