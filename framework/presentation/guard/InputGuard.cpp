/*
 * Creates the two guards while bindings are installed, so OverlayGuard() and AndroidGuard() may be
 * called only after InstallBindings has run.
 */
#include "framework/presentation/guard/InputGuard.h"

namespace Dravo::URP::Guard {

void InputGuard::InstallBindings(Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    OverlayGuard_ = std::make_unique<OverlayGuardService>(transform());
    AndroidGuard_ = std::make_unique<BackGuardService>();
}

InputGuard::InputGuard() = default;
InputGuard::~InputGuard() = default;

}  // namespace Dravo::URP::Guard
