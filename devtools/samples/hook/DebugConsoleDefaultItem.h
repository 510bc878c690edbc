#pragma once

#include "framework/core/hook/Hooker.h"
#include "platform/rx/disposables/CompositeDisposable.h"

namespace Tutorial::Step3_Hook::Hook {

// In the debug console's hook template: the frame rate, one button per scene of the game and one
// per stage scene (none in this game). The rows go when the hook does.
class DebugConsoleDefaultItem : public Dravo::Hook::Hooker {
public:
    static constexpr int FpsFrames = 5;

    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

protected:
    void OnDestroy() override { items_.Dispose(); }

private:
    rx::CompositeDisposable items_;
};

}  // namespace Tutorial::Step3_Hook::Hook
