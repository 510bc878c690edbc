#pragma once

#include <cstdint>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

namespace Dravo::Utilities {

// Frame-rate counters over the engine's frames. Each counter runs until Dispose (or the Fps's
// destruction) or until every copy of its property is gone.
class Fps {
public:
    Fps() = default;
    Fps(const Fps&) = delete;
    Fps& operator=(const Fps&) = delete;

    // From the frame in which bufferSize frame times exist on: 1 over the mean of the last
    // bufferSize scaled frame times, each frame (equal readings notify nobody); no value before.
    // bufferSize below 1 raises lang::ArgumentOutOfRangeException. Needs the running engine.
    rx::ReadOnlyReactiveProperty<float> Counter(std::int32_t bufferSize);
    // Ends every counter made by this Fps.
    void Dispose() { disposable_.Dispose(); }

private:
    rx::CompositeDisposable disposable_;
};

}  // namespace Dravo::Utilities
