#pragma once

// The raw baseline every reading benchmark prints its ratio against: simdjson's DOM parse of the
// same bytes, with one parser allocated once and the padded copy made once, outside the timing.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace Bench {

inline std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class SimdjsonBaseline {
public:
    explicit SimdjsonBaseline(const std::string& text) : padded_(text) {
        ok_ = parser_.allocate(text.size()) == simdjson::SUCCESS && Parse();
    }

    bool ok() const { return ok_; }

    // One parse into the parser's document; false when simdjson refuses the text.
    bool Parse() {
        simdjson::dom::element root;
        return parser_.parse(padded_).get(root) == simdjson::SUCCESS;
    }

    simdjson::dom::element Root() {
        simdjson::dom::element root;
        if (parser_.parse(padded_).get(root) != simdjson::SUCCESS) return {};
        return root;
    }

private:
    simdjson::padded_string padded_;
    simdjson::dom::parser parser_;
    bool ok_ = false;
};

// Sums the time of spans measured inside one benchmark iteration, for ratios printed as counters.
class SpanClock {
public:
    using Clock = std::chrono::steady_clock;

    template <class Body>
    void Time(Body&& body) {
        const Clock::time_point start = Clock::now();
        body();
        total_ += Clock::now() - start;
    }

    double MillisPer(const benchmark::State& state) const {
        return std::chrono::duration<double, std::milli>(total_).count() /
               static_cast<double>(state.iterations());
    }

private:
    Clock::duration total_{};
};

}  // namespace Bench
