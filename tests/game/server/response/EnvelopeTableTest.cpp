/*
 * Runs small JSON bodies through several response types and checks what each makes of the result
 * envelope, the optional player profile and the level list. In the table test a row gives a body
 * and the values expected from it. A body whose root is not an object must throw from the
 * constructor, so nothing is read from it. The second test passes parsed envelopes on to the
 * exception for a refused answer and checks the text it writes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "game/server/exceptions/ResponseStateErrorException.h"
#include "game/server/response/StringResponse.h"
#include "game/server/response/UserLevelResponse.h"
#include "game/server/response/UserResponse.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Network::Response {
namespace {

class EnvelopeTableTest : public Testing::RecordTest {};

// Every response type reads the same envelope from the one parsed body.
TEST_F(EnvelopeTableTest, EnvelopeProfileAndLevelsFromOneBody) {
    struct Case {
        const char* body;
        bool builds;
        // An empty optional means that Result was there without that key. That differs from an
        // unreadable value: a body without Status gives no status, while Status 1 gives "Error".
        std::optional<std::string> code, status;
        bool profile;
        bool profileComplete;  // a profile missing a key keeps what it read and says so
    };
    // A whole number is taken as its text, so 503 and "503" both give "503". A fraction such as
    // 503.5 falls back to "101", as does a body with no Result at all.
    const std::vector<Case> cases{
        {R"({"Result":{"Status":"Success","Message":"","Code":503}})", true, "503", "Success", false, false},
        {R"({"Result":{"Status":"Success","Code":503.5}})", true, "101", "Success", false, false},
        {R"({"Result":{"Status":"Success","Code":"503"}})", true, "503", "Success", false, false},
        {R"({"Result":{"Status":1,"Code":"200"}})", true, "200", "Error", false, false},
        {R"({"Result":{"Status":"success","Code":"200"}})", true, "200", "success", false, false},
        {R"({"Result":{"Code":"200"}})", true, "200", std::nullopt, false, false},
        {R"({})", true, "101", "Error", false, false},
        {R"([{"Result":{}}])", false, {}, {}, false, false},
        {R"(7)", false, {}, {}, false, false},
        {R"(<html><body>busy</body></html>)", false, {}, {}, false, false},
        {R"({"Result":{"Status":"Success","Code":"200"},"User":null})", true, "200", "Success", false, false},
        {R"({"Result":{"Status":"Success","Code":"200"},"User":{"ID":4,"Uid":"u","Name":5}})", true, "200",
         "Success", true, false},
        {R"({"Result":{"Status":"Success","Code":"200"},"User":{"ID":4},"UserLevels":null})", true, "200",
         "Success", true, false},
    };
    for (const Case& c : cases) {
        if (!c.builds) {
            EXPECT_THROW(StringResponse{c.body}, lang::Exception) << c.body;
            EXPECT_THROW(UserResponse{c.body}, lang::Exception) << c.body;
            EXPECT_THROW(UserLevelResponse{c.body}, lang::Exception) << c.body;
            continue;
        }
        const StringResponse envelope(c.body);
        const UserLevelResponse levels(c.body);
        // Both objects are viewed through their common base, so one pair of expectations covers
        // each type.
        for (const ResultResponse* response : {static_cast<const ResultResponse*>(&envelope),
                                               static_cast<const ResultResponse*>(&levels)}) {
            EXPECT_EQ(response->Code(), c.code) << c.body;
            EXPECT_EQ(response->Status(), c.status) << c.body;
        }
        // A null User counts as no profile, while {"ID":4} counts as a profile that is present but
        // incomplete.
        EXPECT_EQ(levels.UserData().has_value(), c.profile) << c.body;
        if (c.profile) {
            EXPECT_EQ(levels.UserData()->IsReadCompleted(), c.profileComplete) << c.body;
        }
        // The level data exists even when UserLevels is missing or null; only its list is empty.
        ASSERT_NE(levels.UserLevelData(), nullptr);
        EXPECT_TRUE(levels.UserLevelData()->UserLevels()->empty()) << c.body;
    }
}

TEST_F(EnvelopeTableTest, TheRefusedAnswerWritesItsEnvelope) {
    const StringResponse full(R"({"Result":{"Status":"Error","Message":"m","Code":"503"}})");
    EXPECT_EQ(::VxModule::Network::Exceptions::ResponseStateErrorException(full).ToString(),
              "code:503, status:Error, message:m");
    // Fields that were never set are written as empty text, and their labels stay.
    const StringResponse bare(R"({"Result":{}})");
    EXPECT_EQ(::VxModule::Network::Exceptions::ResponseStateErrorException(bare).ToString(),
              "code:, status:, message:");
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
