/*
 * Feeds the inverse of the hold state to BackKeyHelper through a subscription that the service
 * keeps in _switch.
 */
#include "framework/presentation/guard/BackGuardService.h"

#include "framework/core/device/BackKeyHelper.h"

namespace Dravo::URP::Guard {

BackGuardService::BackGuardService()
    : _switch(IsEnableProperty().Subscribe(
          [](bool guarded) { Utilities::Android::BackKeyHelper::Enabled().SetValue(!guarded); })) {}

}  // namespace Dravo::URP::Guard
