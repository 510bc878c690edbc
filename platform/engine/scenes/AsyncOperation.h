#pragma once

#include <functional>
#include <vector>

namespace engine {

// A scene load or unload under way. It completes at a frame's scene step; completion callbacks
// run then, in the order added (an exception is logged and the next callback runs), and a
// callback added after completion runs at once.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // 0 while waiting, 1 when done.
    float progress() const { return done_ ? 1.0f : 0.0f; }
    void OnCompleted(std::function<void()> callback);

    // Engine side.
    void Complete();

private:
    bool done_ = false;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
