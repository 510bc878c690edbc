#pragma once

#include "game/data/utility/Nuvela.h"

// The staff screens reach the game's enumerations by their short names.
namespace Selvora::Scripts::Ui::Nuvela {

using SortOrder = Utility::Nuvela::SortOrder;
using SortType = Utility::Nuvela::SortType;
using StaffUpdateType = Utility::Nuvela::StaffUpdateType;

}  // namespace Selvora::Scripts::Ui::Nuvela
