#pragma once

#include <string>

#include "tools/sample-data/WorldShape.h"

namespace Tools::SampleData {

// A sample player's all-data answer: the envelope, the profile and the seventeen per-user
// collections, every id naming a row of the sample master document. The same text on every run.
//
// Its times sit around 2024-01-01 09:00 Japan time (the test harness's pinned UTC midnight): some
// staff are still at work, one has finished, one rests after a puzzle battle, and some ads wait.
struct SamplePlayer {
    static constexpr int UserId = 1001;

    static std::string Write();
    // The same player in another world's ids (its own user id and name).
    static std::string Write(const WorldShape& world);
};

}  // namespace Tools::SampleData
