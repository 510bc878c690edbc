// Writes the sample server documents into the folder given on the command line.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

}  // namespace

int main(int argc, char** argv) {
    // --master-repeat N writes every master table's rows N times over: a larger document of the
    // same shape for the benchmarks. Without it the documents are the standard samples.
    int repeat = 1;
    int next = 1;
    if (argc == 4 && std::string(argv[1]) == "--master-repeat") {
        const std::string_view count = argv[2];
        const auto [end, failure] = std::from_chars(count.data(), count.data() + count.size(), repeat);
        if (failure != std::errc() || end != count.data() + count.size() || repeat < 1 || repeat > 1000) {
            std::fprintf(stderr, "sample_data: --master-repeat takes a count from 1 to 1000\n");
            return 2;
        }
        next = 3;
    }
    if (argc != next + 1 || std::string(argv[next]) == "--help") {
        std::fprintf(stderr,
                     "usage: sample_data [--master-repeat N] <output-folder>\n"
                     "  writes master.json, the sample master answer (every table's rows N times over),\n"
                     "  and player.json, a sample player's all-data answer\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path folder = argv[next];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !WriteFile(folder / "master.json", Tools::SampleData::SampleMaster::Write(repeat)) ||
        !WriteFile(folder / "player.json", Tools::SampleData::SamplePlayer::Write())) {
        std::fprintf(stderr, "sample_data: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
