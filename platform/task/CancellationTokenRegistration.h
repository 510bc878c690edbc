/*
 * A move-only handle that pairs a callback's id with a weak reference to the cancellation state,
 * so holding one keeps neither that state nor its callbacks alive.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/task/detail/CancellationState.h"

namespace task {

// A callback registered on a token; disposing it (or destroying it) removes the callback.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    ~CancellationTokenRegistration() { Dispose(); }
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;

    // Also runs from the destructor, so it has to cope with an empty state_, as a
    // default-constructed registration has.
    void Dispose() noexcept;

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace task
