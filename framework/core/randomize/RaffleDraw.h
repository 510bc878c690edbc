#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/randomize/ProbabilityCalclator.h"
#include "framework/core/randomize/Xorshift.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

// Weighted draws of entries with or without putting them back, and shuffles. The raffle keeps its
// own copy of the weights; draws without putting back remove from that copy, never refilled.
template <class T>
class RaffleDraw {
public:
    using Weights = std::vector<std::pair<T, std::int32_t>>;

    // The shuffle generator and the draws' calculator start from the same seed.
    RaffleDraw(Weights weights, std::uint32_t seed)
        : Xorshift(seed), _calclator(seed), _dictionary(std::move(weights)) {}

    // A new calculator for the draws; the shuffle generator keeps its state.
    void ChangeSeed(std::uint32_t seed) { _calclator = ProbabilityCalclator(seed); }

    // A weighted pick from the given map; the pick is then removed from the raffle's own weights.
    T Draw(const Weights& weights) {
        T pick = _calclator.DetermineFromDict(weights);
        Remove(_dictionary, pick);
        return pick;
    }

    // A weighted pick with nothing removed.
    T DuplicateDraw(const Weights& weights) { return _calclator.DetermineFromDict(weights); }

    // The hits, then picks without putting back (never repeating a hit) up to drawCount.
    std::vector<T> Sellection(std::int32_t drawCount, const std::vector<T>& hits) {
        CheckCount(drawCount, hits);
        std::vector<T> result = hits;
        for (const T& hit : hits) Remove(_dictionary, hit);
        while (static_cast<std::int64_t>(result.size()) < drawCount) result.push_back(Draw(_dictionary));
        return result;
    }

    // The hits, then picks that may repeat each other and the hits, up to drawCount.
    std::vector<T> DuplicateSellection(std::int32_t drawCount, const std::vector<T>& hits) {
        CheckCount(drawCount, hits);
        std::vector<T> result = hits;
        while (static_cast<std::int64_t>(result.size()) < drawCount)
            result.push_back(DuplicateDraw(_dictionary));
        return result;
    }

    // The hits, then picks from a pool of the raffle's weights less the exclusion, up to drawCount;
    // the pool keeps every entry (picks may repeat) and each pick leaves the raffle's own weights.
    // Ends early when the exclusion empties the pool.
    std::vector<T> DrawDuplicateList(std::int32_t drawCount, const std::vector<T>& hits,
                                     const std::vector<T>& exclusion = {}) {
        CheckCount(drawCount, hits);
        std::vector<T> result = hits;
        Weights pool = _dictionary;
        for (const T& excluded : exclusion) Remove(pool, excluded);
        while (static_cast<std::int64_t>(result.size()) < drawCount && !pool.empty())
            result.push_back(Draw(pool));
        return result;
    }

    // count times, from the given list each time: order the entries by one fresh output each, drawn
    // in the list's order, keeping the list's order between equal keys. The last time's order is the
    // result; count below 1 gives the list as it is.
    std::vector<T> Shuffle(const std::vector<T>& list, std::int32_t count) {
        if (count < 1) return list;
        std::vector<T> result;
        Extends::PrimitiveExtensions::Times(count, [&](std::int32_t) {
            std::vector<std::uint32_t> keys;
            keys.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) keys.push_back(Xorshift.ValueNative());
            std::vector<std::size_t> order(list.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
            result.clear();
            for (std::size_t i : order) result.push_back(list[i]);
        });
        return result;
    }

    // The generator of shuffles.
    Randomize::Xorshift Xorshift;

private:
    static void CheckCount(std::int32_t drawCount, const std::vector<T>& hits) {
        if (static_cast<std::int64_t>(drawCount) < static_cast<std::int64_t>(hits.size())) {
            throw lang::ArgumentException("drawCountよりhitsが多いです");
        }
    }

    static void Remove(Weights& weights, const T& entry) {
        const auto found =
            std::find_if(weights.begin(), weights.end(), [&](const auto& w) { return w.first == entry; });
        if (found != weights.end()) weights.erase(found);
    }

    ProbabilityCalclator _calclator;
    Weights _dictionary;
};

}  // namespace Dravo::Utilities
