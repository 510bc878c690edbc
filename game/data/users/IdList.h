#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

// Membership in a comma list of ids as the server keeps them on a record. Pieces that are not
// numbers are skipped, so a garbled list never matches id 0.
inline bool IdListContains(const std::optional<std::string>& list, std::int32_t id) {
    if (!list || list->empty()) return false;
    const auto ids = RecordReading::IntList(*list);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace Selvora::VxModule::Database::Users
