#pragma once

#include "platform/avatar/model/ShoeDressupParams.h"

namespace Selvora::Scripts::Dressup {

// What every shoe model carries: IsAngled picks the body that fits the shoes.
using ShoeDressupParams = avatar::ShoeDressupParams;

}  // namespace Selvora::Scripts::Dressup
