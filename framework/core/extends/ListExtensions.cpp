/*
 * Holds the one generator RandomAt draws from, built from the clock on first use and reseeded in
 * place by SetRandomSeed.
 */
#include "framework/core/extends/ListExtensions.h"

#include <chrono>

namespace Dravo::Utilities::Extends {

engine::Random& ListExtensions::RandomAtGenerator() {
    static engine::Random generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void ListExtensions::SetRandomSeed(std::uint32_t seed) { RandomAtGenerator().InitState(seed); }

}  // namespace Dravo::Utilities::Extends
