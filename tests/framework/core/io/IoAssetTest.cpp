/*
 * Checks that IoAsset hands the content of a file or text asset to an action as a binary reader,
 * and answers false when there is nothing to read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/core/io/IoAsset.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Io {
namespace {

using IoAssetTest = qx::testing::EngineTest;

TEST_F(IoAssetTest, ReadsAFilesWholeContent) {
    const auto path = DataPath() / "payload.bin";
    {
        std::ofstream out(path, std::ios::binary);
        // A little-endian 32-bit 7, then a string with its length, 2, in front.
        const char bytes[] = {0x07, 0x00, 0x00, 0x00, 0x02, 'h', 'i'};
        out.write(bytes, sizeof bytes);
    }
    std::int32_t number = 0;
    std::string text;
    EXPECT_TRUE(IoAsset::Exists(path));
    EXPECT_TRUE(IoAsset::ReadFile(path, [&](lang::BinaryReader& r) {
        number = r.ReadInt32();
        text = r.ReadString();
        // All 4 + 1 + 2 bytes are used up, so the reader covers exactly the file.
        EXPECT_EQ(r.position(), r.length());
    }));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(text, "hi");
}

TEST_F(IoAssetTest, AMissingFileOrAFolderAnswersFalseWithoutCallingTheAction) {
    bool called = false;
    const auto action = [&](lang::BinaryReader&) { called = true; };
    EXPECT_FALSE(IoAsset::Exists(DataPath() / "missing.bin"));
    EXPECT_FALSE(IoAsset::ReadFile(DataPath() / "missing.bin", action));
    std::filesystem::create_directories(DataPath() / "folder");
    EXPECT_FALSE(IoAsset::ReadFile(DataPath() / "folder", action));
    EXPECT_FALSE(called);
}

TEST_F(IoAssetTest, ReadsATextAssetsRawBytes) {
    // The explicit length of 4 is needed: built from the pointer alone, the string would stop at
    // the first zero byte. 0x2A is 42.
    const engine::TextAsset asset{"Numbers", std::string("\x2A\x00\x00\x00", 4)};
    std::int32_t number = 0;
    EXPECT_TRUE(IoAsset::ReadAsset(&asset, [&](lang::BinaryReader& r) { number = r.ReadInt32(); }));
    EXPECT_EQ(number, 42);
    // FAIL would report the action being called for a null asset.
    EXPECT_FALSE(IoAsset::ReadAsset(nullptr, [](lang::BinaryReader&) { FAIL(); }));
}

}  // namespace
}  // namespace Dravo::Utilities::Io
