/*
 * Stores small records through PrefsBinaryHelper and checks them from both ends: as the Base64
 * text left in PlayerPrefs and as the values a reader callback gets back. A write runs its
 * callback, then the optional response, and only then stores the text. The last test opens the
 * settings file separately to tell stored from saved.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/io/PrefsBinaryHelper.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Exceptions.h"
#include "platform/settings/KeyValueStore.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Io {
namespace {

using PrefsBinaryHelperTest = qx::testing::EngineTest;

TEST_F(PrefsBinaryHelperTest, StoresTheBase64OfExactlyTheWrittenBytes) {
    PrefsBinaryHelper::Write(
        "Record", [](lang::BinaryWriter& w) { w.Write(std::int32_t{7}); }, false);
    // The int becomes the four little-endian bytes 07 00 00 00 with no header before them, and
    // those encode to BwAAAA==.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Record"), "BwAAAA==");

    std::int32_t seen = 0;
    EXPECT_TRUE(PrefsBinaryHelper::Read("Record", [&](lang::BinaryReader& r) { seen = r.ReadInt32(); }));
    EXPECT_EQ(seen, 7);
}

TEST_F(PrefsBinaryHelperTest, AnAbsentKeyAnswersFalseWithoutCallingTheCallback) {
    bool called = false;
    EXPECT_FALSE(PrefsBinaryHelper::Read("Nothing", [&](lang::BinaryReader&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(PrefsBinaryHelperTest, TheResponseWritesAfterTheCallbackOnTheSameWriter) {
    PrefsBinaryHelper::Write(
        "Record", [](lang::BinaryWriter& w) { w.Write(std::int32_t{1}); }, false,
        [](lang::BinaryWriter& w) { w.Write("ab"); });
    // The 02 is the length that the writer puts before the two characters of "ab".
    EXPECT_EQ(engine::PlayerPrefs::GetString("Record"), "AQAAAAJhYg==");  // 01 00 00 00 02 61 62
}

TEST_F(PrefsBinaryHelperTest, AFailingCallbackStoresNothing) {
    EXPECT_THROW(PrefsBinaryHelper::Write(
                     "Record",
                     [](lang::BinaryWriter& w) {
                         // Bytes are already in the writer when the throw comes, so the missing
                         // key below shows that a half-written record is never stored.
                         w.Write(std::int32_t{1});
                         throw std::runtime_error("stop");
                     },
                     true),
                 std::runtime_error);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Record"));
}

TEST_F(PrefsBinaryHelperTest, StoredTextThatIsNotBase64IsAFormatError) {
    // Four characters are a valid Base64 length, so it is the alphabet that fails here.
    engine::PlayerPrefs::SetString("Record", "%%%%");
    EXPECT_THROW(PrefsBinaryHelper::Read("Record", [](lang::BinaryReader&) {}), lang::FormatException);
}

TEST_F(PrefsBinaryHelperTest, NowSavingWritesTheStoredSettingsToTheDeviceAtOnce) {
    const auto write = [](lang::BinaryWriter& w) { w.Write(std::int32_t{7}); };
    PrefsBinaryHelper::Write("Now", write, true);
    // Must come after the saving call, so that "Later" is not yet stored when that call writes to
    // the device.
    PrefsBinaryHelper::Write("Later", write, false);
    // A second reader of the same file sees only what has been saved.
    settings::KeyValueStore onDevice(DataPath() / "PlayerPrefs.sqlite");
    EXPECT_EQ(onDevice.GetString("Now"), "BwAAAA==");
    EXPECT_FALSE(onDevice.HasKey("Later"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Later"));
}

}  // namespace
}  // namespace Dravo::Utilities::Io
