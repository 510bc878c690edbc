#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace task::detail {

// Shared by a source and its tokens. The callbacks belong to the source: they go with it, so a
// wait registered on a token never outlives every party that could still end it.
struct CancellationState {
    bool Canceled = false;
    bool SourceAlive = true;
    std::uint64_t NextId = 0;
    std::map<std::uint64_t, std::function<void()>> Callbacks;  // in registration order
};

}  // namespace task::detail
