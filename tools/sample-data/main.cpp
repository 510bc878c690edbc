// Writes the sample server documents into the folder given on the command line.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sample-data/SampleMaster.h"
#include "tools/sample-data/SamplePlayer.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    // Written beside and renamed, so a build never sees half a document.
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

// A whole number in [low, high] from the text, or none.
std::optional<long long> Count(std::string_view text, long long low, long long high) {
    long long value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    // --master-repeat N writes every master table's rows N times over: a larger document of the
    // same shape for the benchmarks. --world-seed S writes another world drawn from S: other
    // characters, ids and prices. Without either the documents are the standard samples.
    int repeat = 1;
    std::optional<std::uint32_t> seed;
    int next = 1;
    while (next + 1 < argc) {
        const std::string option = argv[next];
        if (option == "--master-repeat") {
            const auto count = Count(argv[next + 1], 1, 1000);
            if (!count) {
                std::fprintf(stderr, "sample_data: --master-repeat takes a count from 1 to 1000\n");
                return 2;
            }
            repeat = static_cast<int>(*count);
        } else if (option == "--world-seed") {
            const auto value = Count(argv[next + 1], 0, 4294967295LL);
            if (!value) {
                std::fprintf(stderr, "sample_data: --world-seed takes a number from 0 to 4294967295\n");
                return 2;
            }
            seed = static_cast<std::uint32_t>(*value);
        } else {
            break;
        }
        next += 2;
    }
    if (argc != next + 1 || std::string(argv[next]) == "--help") {
        std::fprintf(stderr,
                     "usage: sample_data [--master-repeat N] [--world-seed S] <output-folder>\n"
                     "  writes master.json, the sample master answer (every table's rows N times over),\n"
                     "  and player.json, a sample player's all-data answer; with a seed, of another world\n");
        return argc == 2 ? 0 : 2;
    }
    using Tools::SampleData::WorldShape;
    const WorldShape world = seed ? WorldShape::Seeded(*seed) : WorldShape::Sample();
    const std::filesystem::path folder = argv[next];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !WriteFile(folder / "master.json", Tools::SampleData::SampleMaster::Write(world, repeat)) ||
        !WriteFile(folder / "player.json", Tools::SampleData::SamplePlayer::Write(world))) {
        std::fprintf(stderr, "sample_data: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
