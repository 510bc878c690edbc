#pragma once

#include <mutex>
#include <optional>

#include "framework/presentation/utilities/IReadOnlyCommander.h"
#include "platform/rx/subjects/AsyncSubject.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Utilities {

// A one-shot completion gate: windows and screens complete theirs when their initialisation has
// run. Done, Subscribe and Dispose each hold the gate's lock for their whole body, so a
// subscription never interleaves with the completion. This is the program's only lock; every
// call comes from the main thread. The lock is re-entrant: a subscriber being told may call
// back into the same gate (subscribe, complete again, dispose it).
class Commander final : public IReadOnlyCommander {
public:
    Commander() = default;
    Commander(const Commander&) = delete;
    Commander& operator=(const Commander&) = delete;

    // Tells the subscribers (unit, completion), then turns IsCompleted true; later calls do
    // nothing.
    void Done();
    // Throws lang::ObjectDisposedException once disposed.
    rx::Disposable Subscribe(rx::Observer<rx::Unit> observer) override;
    // Drops the subscribers without telling them.
    void Dispose() override;
    // Each read is a new view of the same flag.
    rx::ReadOnlyReactiveProperty<bool> IsCompleted() const override { return _isCompleted; }

private:
    std::optional<rx::AsyncSubject<rx::Unit>> _asyncSubject{std::in_place};
    std::recursive_mutex _lockObject;
    rx::ReactiveProperty<bool> _isCompleted{false};
};

}  // namespace Dravo::Utilities
