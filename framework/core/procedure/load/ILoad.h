/*
 * The controlling side of loading, kept apart from the notices that IReadOnlyLoad exposes.
 */
#pragma once

#include "framework/core/procedure/load/ILoadRoutine.h"

namespace Dravo::Procedure::Load {

class ILoad {
public:
    virtual ~ILoad() = default;
    virtual void StartLoading(ILoadRoutine& routine) = 0;
    virtual void StopLoading() = 0;
};

}  // namespace Dravo::Procedure::Load
