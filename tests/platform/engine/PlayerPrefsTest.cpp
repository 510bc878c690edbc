#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using PlayerPrefsTest = EngineTest;

TEST_F(PlayerPrefsTest, MissingKeysGiveDefaults) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserId"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserUid"), "");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserUid"));
}

TEST_F(PlayerPrefsTest, ValuesPersistInTheDataFolderAcrossEngines) {
    engine::PlayerPrefs::SetInt("UserId", 12);
    engine::PlayerPrefs::SetString("O'Brien; DROP TABLE x", "value with 'quotes'");
    engine::PlayerPrefs::SetString("Gone", "soon");
    engine::PlayerPrefs::DeleteKey("Gone");
    engine::PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "PlayerPrefs.sqlite"));

    engine::PlayerPrefs::SetString("Unsaved", "kept by the shutdown");
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserId"), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetString("O'Brien; DROP TABLE x"), "value with 'quotes'");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Unsaved"), "kept by the shutdown");

    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserId"));
}

}  // namespace
}  // namespace qx::testing
