/*
 * Turns the stream of frame times into a frame-rate property by averaging over a window that
 * slides one frame at a time.
 */
#include "framework/core/timers/Fps.h"

#include <vector>

#include "platform/engine/Time.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/operators/Buffer.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/ToReactiveProperty.h"

namespace Dravo::Utilities {

rx::ReadOnlyReactiveProperty<float> Fps::Counter(std::int32_t bufferSize) {
    auto property = rx::EveryUpdate()
                        .Select([](std::int64_t) { return engine::Time::deltaTime(); })
                        .Buffer(bufferSize, 1)
                        .Select([](const std::vector<float>& frameTimes) {
                            // The sum is kept in double to limit rounding over long windows. Frame
                            // times of 0.01 and 0.03 give a mean of 0.02 and a reading of 50.
                            double sum = 0;
                            for (const float frameTime : frameTimes) sum += frameTime;
                            const auto mean =
                                static_cast<float>(sum / static_cast<double>(frameTimes.size()));
                            return 1.0F / mean;
                        })
                        .ToReadOnlyReactiveProperty();
    // Keeping the property's disposable here lets Dispose end the counter although the caller
    // holds the property.
    disposable_.Add(property.AsDisposable());
    return property;
}

}  // namespace Dravo::Utilities
