/*
 * Builds master answers from raw text and checks that one body gives both the envelope and the
 * tables, and how a bad body fails. The sample document covers the good case, and short inline
 * bodies cover a missing table, a refusal and text that is no usable JSON object.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/server/response/MasterResponse.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Response {
namespace {

std::string SampleDocument() {
    // Binary mode hands the bytes over unchanged. A file that cannot be opened gives an empty
    // string.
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
    EXPECT_EQ(response.MasterData()->Defect(), "");
}

// A successful answer lacking a table is refused whole, as an unreadable answer; a refusal is read
// as before (its tables are never stored).
TEST(MasterResponseTest, ASuccessLackingATableIsUnreadableAndARefusalReadsNoTables) {
    EXPECT_THROW(MasterResponse(R"({"Result":{"Status":"Success","Message":"","Code":"200"},"Items":[]})"),
                 lang::FormatException);
    // The same body is built again to read the message. This block alone would pass if nothing
    // were thrown, so the check above is still needed.
    try {
        (void)MasterResponse(R"({"Result":{"Status":"Success","Message":"","Code":"200"},"Items":[]})");
    } catch (const lang::FormatException& e) {
        EXPECT_STREQ(e.what(), "the master answer is refused whole: master table Characters is missing");
    }
    const MasterResponse refused(R"({"Result":{"Status":"Error","Message":"maintenance","Code":"503"}})");
    EXPECT_FALSE(refused.IsSuccess());
    ASSERT_TRUE(refused.MasterData());
}

TEST(MasterResponseTest, ABodyThatIsNotJsonFailsBeforeAnyTable) {
    // The two failures differ in type from the missing table's FormatException, which shows that
    // table checks were not reached.
    EXPECT_THROW(MasterResponse("<html>maintenance</html>"), lang::NullReferenceException);
    EXPECT_THROW(MasterResponse("[]"), lang::InvalidCastException);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
