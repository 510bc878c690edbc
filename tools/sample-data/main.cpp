// Writes the sample server documents into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr,
                     "usage: sample_data <output-folder>\n  writes master.json, the sample master answer,\n"
                     "  and player.json, a sample player's all-data answer\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !WriteFile(folder / "master.json", Tools::SampleData::SampleMaster::Write()) ||
        !WriteFile(folder / "player.json", Tools::SampleData::SamplePlayer::Write())) {
        std::fprintf(stderr, "sample_data: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
