/*
 * Loads the sample master and player documents through DataSummary::Load and compares the summary
 * text with the data managers that the load filled. The managers are reached through NuvelaData
 * rather than returned by Load, so they have to be read after it. A second test covers the inputs
 * that Load refuses and the empty objects that it accepts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/data/facade/NuvelaData.h"
#include "app/DataSummary.h"
#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Exceptions.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database {
namespace {

// Returns an empty string when the file cannot be opened, which the callers' emptiness assertions
// turn into a failure showing the path.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DataSummaryTest : public Testing::RecordTest {};

TEST_F(DataSummaryTest, TheSampleDocumentsThroughTheDataManager) {
    const std::string master = ReadFile(QX_SAMPLE_MASTER_JSON);
    const std::string player = ReadFile(QX_SAMPLE_PLAYER_JSON);
    ASSERT_FALSE(master.empty()) << QX_SAMPLE_MASTER_JSON;
    ASSERT_FALSE(player.empty()) << QX_SAMPLE_PLAYER_JSON;

    const std::string summary = DataSummary::Load(master, player);

    // Stored as the boot and the login store them.
    UserDataManager& user = Scripts::Utility::NuvelaData::UserDataManager();
    // Asserted rather than expected, because the comparisons below dereference these pointers.
    ASSERT_NE(Scripts::Utility::NuvelaData::MasterDataManager().Data(), nullptr);
    ASSERT_NE(user.UserItemData(), nullptr);
    EXPECT_EQ(user.UserCharacterAvatarData(), nullptr);  // not one of the login's collections
    // An absent token becomes an empty string, so the next assertion covers both cases.
    const std::string token = user.Data().OneTimeToken().value_or("");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(Scripts::Settings::PrefKey::UserToken), token);

    const auto& characters = *Scripts::Utility::NuvelaData::MasterDataManager().Data()->Characters();
    // The newline closes the number: a count of 12 would not match a row showing 123.
    EXPECT_NE(summary.find("Characters                   " + std::to_string(characters.size()) + "\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("UserItems                    " +
                           std::to_string(user.UserItemData()->UserItems()->size())),
              std::string::npos)
        << summary;
    EXPECT_NE(
        summary.find("Money                        " + std::to_string(user.MoneyProperty().Value()) + "\n"),
        std::string::npos)
        << summary;
    EXPECT_NE(
        summary.find("Level                        " + std::to_string(user.LevelProperty().Value()) + "\n"),
        std::string::npos);
    EXPECT_NE(summary.find("StillVoiceSettings"), std::string::npos);

    // Identity stays out of the summary and the log.
    const std::string uid = user.Data().Uid().value_or("");
    // Searching for an empty string succeeds at position 0, so an empty identity would make the
    // checks below fail for the wrong reason.
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(summary.find(uid), std::string::npos);
    EXPECT_EQ(summary.find(token), std::string::npos);
    // The log is searched line by line, since the load could leak the identity there while the
    // summary stays free of it.
    for (const engine::LogEntry& line : LogLines()) {
        EXPECT_EQ(line.Text.find(uid), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find(token), std::string::npos) << line.Text;
    }
}

TEST_F(DataSummaryTest, TextsThatAreNoDocumentsAreRefused) {
    EXPECT_THROW(DataSummary::Load("not json", "{}"), lang::FormatException);
    // Valid JSON is not enough: an array at the top level is refused like text that does not
    // parse.
    EXPECT_THROW(DataSummary::Load("{}", "[1]"), lang::FormatException);
    // Empty objects are accepted; missing collections count as 0 and a missing name shows as
    // (none).
    const std::string summary = DataSummary::Load("{}", "{}");
    EXPECT_NE(summary.find("Characters                   0"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Name                         (none)"), std::string::npos) << summary;
}

}  // namespace
}  // namespace Selvora::VxModule::Database
