#pragma once

#include "framework/presentation/guard/GuardService.h"
#include "platform/rx/disposables/Disposable.h"

namespace Dravo::URP::Guard {

// Switches the app-wide back key off exactly while it holds anything.
class BackGuardService : public GuardService {
public:
    BackGuardService();

private:
    rx::Disposable _switch;
};

}  // namespace Dravo::URP::Guard
