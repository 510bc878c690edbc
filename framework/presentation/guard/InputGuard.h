#pragma once

#include <memory>

#include "framework/core/container/BaseManager.h"
#include "framework/presentation/guard/BackGuardService.h"
#include "framework/presentation/guard/OverlayGuardService.h"

namespace Dravo::URP::Guard {

// The app-wide guards: a pointer guard whose panel lives under this persistent manager (and so
// survives scene loads), and a back-key guard. Made on the first DiExtends::GetManager request.
class InputGuard : public Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    InputGuard();
    ~InputGuard() override;

    OverlayGuardService& OverlayGuard() const { return *OverlayGuard_; }
    IGuardService& AndroidGuard() const { return *AndroidGuard_; }

protected:
    void InstallBindings(Di::ModuleInject& inject) override;

private:
    std::unique_ptr<OverlayGuardService> OverlayGuard_;
    std::unique_ptr<BackGuardService> AndroidGuard_;
};

}  // namespace Dravo::URP::Guard
