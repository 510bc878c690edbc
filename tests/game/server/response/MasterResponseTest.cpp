#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/server/response/MasterResponse.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Response {
namespace {

std::string SampleDocument() {
    std::ifstream in(QX_SAMPLE_MASTER_JSON, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(MasterResponseTest, ReadsTheEnvelopeAndTheTablesFromOneBody) {
    const MasterResponse response(SampleDocument());
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Code(), "200");
    ASSERT_TRUE(response.MasterData());
    ASSERT_TRUE(response.MasterData()->Characters());
    EXPECT_FALSE(response.MasterData()->Characters()->empty());
    ASSERT_TRUE(response.MasterData()->StillVoiceSettings());
    EXPECT_FALSE(response.MasterData()->StillVoiceSettings()->empty());
}

// A master answer without a table still gives a response; the table is simply empty.
TEST(MasterResponseTest, AnAnswerLackingTablesStillGivesAResponse) {
    const MasterResponse response(R"({"Result":{"Status":"Success","Message":"","Code":"200"},"Items":[]})");
    ASSERT_TRUE(response.MasterData());
    ASSERT_TRUE(response.MasterData()->Characters());
    EXPECT_TRUE(response.MasterData()->Characters()->empty());
}

TEST(MasterResponseTest, ABodyThatIsNotJsonFailsBeforeAnyTable) {
    EXPECT_THROW(MasterResponse("<html>maintenance</html>"), lang::NullReferenceException);
    EXPECT_THROW(MasterResponse("[]"), lang::InvalidCastException);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
