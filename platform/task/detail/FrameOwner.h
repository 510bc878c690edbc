#pragma once

#include <coroutine>
#include <memory>

namespace task::detail {

// Owns one coroutine frame; the frame goes when its last owner does. Before a task starts its
// handle owns the frame alone; once started, whatever will resume it next (a frame-loop callback,
// a token callback, a stream subscription, the task it awaits) holds it, so an abandoned wait
// frees the whole chain of frames waiting on it.
class FrameOwner {
public:
    explicit FrameOwner(std::coroutine_handle<> handle) : handle_(handle) {}
    ~FrameOwner() {
        if (handle_) handle_.destroy();
    }
    FrameOwner(const FrameOwner&) = delete;
    FrameOwner& operator=(const FrameOwner&) = delete;

    std::coroutine_handle<> Handle() const { return handle_; }

private:
    std::coroutine_handle<> handle_;
};

using FrameRef = std::shared_ptr<FrameOwner>;

// The frame stays alive until it has suspended again or finished, whoever else lets go meanwhile.
inline void Resume(FrameRef frame) { frame->Handle().resume(); }

}  // namespace task::detail
