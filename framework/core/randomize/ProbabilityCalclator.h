#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/randomize/native/Xorshift.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

// A percent test and a weighted pick over one seeded generator. Maps are lists of (entry, weight)
// in the order the entries were added, which is the order the pick visits them.
class ProbabilityCalclator {
public:
    ProbabilityCalclator() = default;  // seeded from the clock's milliseconds
    explicit ProbabilityCalclator(std::uint32_t seed) : _xorshift(seed) {}

    bool DetectFromPercent(std::int32_t percent) { return DetectFromPercent(static_cast<float>(percent)); }
    // One output. The percent's decimals, as its general text with seven significant digits shows
    // them, set the resolution: 12.5 tests output mod 1000 < 125, 40 tests output mod 100 < 40.
    // 100 or more always hits, 0 or less never. A percent whose text takes an exponent (below
    // 0.0001 or from 10,000,000 on) is tested at whole-percent resolution.
    bool DetectFromPercent(float percent);

    // One output: r = Range(0, sum of weights); the first entry after whose weight r drops to 0 or
    // below. When none does (float rounding), logs "抽選ができませんでした" and gives the first
    // entry; an empty map then raises lang::InvalidOperationException.
    template <class T>
    T DetermineFromDict(const std::vector<std::pair<T, std::int32_t>>& weights) {
        std::vector<std::pair<T, float>> asFloat;
        asFloat.reserve(weights.size());
        for (const auto& [entry, weight] : weights) asFloat.emplace_back(entry, static_cast<float>(weight));
        return DetermineFromDict(asFloat);
    }

    template <class T>
    T DetermineFromDict(const std::vector<std::pair<T, float>>& weights) {
        float sum = 0;
        for (const auto& entry : weights) sum += entry.second;
        float r = _xorshift.Range(0.0F, sum);
        for (const auto& [entry, weight] : weights) {
            r -= weight;
            if (r <= 0) return entry;
        }
        engine::Debug::LogError("抽選ができませんでした");
        if (weights.empty()) throw lang::InvalidOperationException("Sequence contains no elements");
        return weights.front().first;
    }

private:
    Randomize::Native::Xorshift _xorshift;
};

}  // namespace Dravo::Utilities
