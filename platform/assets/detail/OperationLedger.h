#pragma once

#include <cstdint>

namespace assets::detail {

// Operations of one catalogue that have not been released yet.
struct OperationLedger {
    std::int64_t Live = 0;
};

}  // namespace assets::detail
