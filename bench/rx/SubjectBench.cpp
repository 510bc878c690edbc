// A Subject delivering one value to 1,000 subscribers, beside the plain loop over 1,000
// std::function objects that it stands in for. Each benchmark reports its cost per delivery
// (one subscriber reached by one value); the Subject's also reports its ratio to the loop,
// measured right after it on the same values.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/subjects/Subject.h"

namespace {

constexpr int kSubscribers = 1000;

struct RawLoop {
    std::vector<std::function<void(int)>> handlers;
    std::int64_t sum = 0;
    RawLoop() {
        handlers.reserve(kSubscribers);
        for (int i = 0; i < kSubscribers; ++i) handlers.emplace_back([this](int v) { sum += v; });
    }
    void Deliver(int v) {
        for (const auto& handler : handlers) handler(v);
    }
};

// Seconds per delivery of the raw loop over `rounds` values.
double RawSecondsPerDelivery(std::int64_t rounds) {
    RawLoop loop;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < rounds; ++i) loop.Deliver(static_cast<int>(i));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(loop.sum);
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(rounds * kSubscribers);
}

void PerDelivery(benchmark::State& state) {
    state.counters["per_delivery"] = benchmark::Counter(
        kSubscribers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kSubscribers);
}

void BM_RawFunctionLoop(benchmark::State& state) {
    RawLoop loop;
    int v = 0;
    for (auto _ : state) loop.Deliver(++v);
    benchmark::DoNotOptimize(loop.sum);
    PerDelivery(state);
}
BENCHMARK(BM_RawFunctionLoop);

void BM_SubjectDeliver(benchmark::State& state) {
    rx::Subject<int> subject;
    rx::CompositeDisposable subscriptions;
    std::int64_t sum = 0;
    for (int i = 0; i < kSubscribers; ++i)
        subject.Subscribe([&sum](int v) { sum += v; }).AddTo(subscriptions);
    int v = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) subject.OnNext(++v);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(sum);
    PerDelivery(state);
    const double subjectSeconds = std::chrono::duration<double>(elapsed).count() /
                                  static_cast<double>(state.iterations() * kSubscribers);
    const double rawSeconds = RawSecondsPerDelivery(state.iterations());
    state.counters["raw_per_delivery"] = benchmark::Counter(rawSeconds);
    state.counters["ratio_to_raw"] = benchmark::Counter(subjectSeconds / rawSeconds);
    state.SetLabel("ratio_to_raw = Subject / std::function loop, per delivery");
}
BENCHMARK(BM_SubjectDeliver);

}  // namespace
