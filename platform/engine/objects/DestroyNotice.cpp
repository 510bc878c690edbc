#include "platform/engine/objects/DestroyNotice.h"

#include "platform/engine/log/Debug.h"

namespace engine {

namespace {
template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Unknown exception in a destroy notification");
    }
}
}  // namespace

void DestroyNotice::Fire() {
    if (fired_) return;
    fired_ = true;
    Guarded([&] { listeners_.Emit(); });
    // A disposal may bind more; those are disposed at once by AddDisposable.
    auto disposers = std::move(disposers_);
    disposers_.clear();
    for (auto& dispose : disposers) Guarded(dispose);
}

}  // namespace engine
