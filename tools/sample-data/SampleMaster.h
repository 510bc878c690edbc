#pragma once

#include <string>

#include "tools/sample-data/WorldShape.h"

namespace Tools::SampleData {

// Sizes and id ranges of the sample master document, for tests that check its references.
struct SampleMaster {
    static constexpr int Characters = 6;
    static constexpr int Chapters = 10;  // per character
    static constexpr int EpisodesPerChapter = 10;
    static constexpr int ItemTypes = 21;
    static constexpr int Staffs = 120;
    static constexpr int Rares = 5;
    static constexpr int StaffLevelsPerRare = 100;
    static constexpr int PlayerLevels = 200;
    static constexpr int Avatars = 300;

    // The whole master answer: the result envelope and the 40 tables, the same text on every run.
    // With `repeat` above 1 every table holds its rows that many times over (ids repeat): a larger
    // document of the same shape, for the benchmarks.
    static std::string Write(int repeat = 1);
    // The same tables in another world's names, ids and prices.
    static std::string Write(const WorldShape& world, int repeat = 1);
};

}  // namespace Tools::SampleData
