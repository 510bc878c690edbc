/*
 * Checks the envelope reader on nodes that are already parsed: code, status, message and the flags
 * derived from them. A field that is absent stays empty, while one of the wrong type gets a
 * fallback value without spoiling its neighbours. The message's fallback is also written to the
 * log, which needs the engine fixture. A root of the wrong kind throws instead of falling back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/ResultResponse.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Network::Response {
namespace {

using Dravo::Json::JsonNode;

TEST(ResultResponseTest, EachEnvelopeFieldFallsBackByItself) {
    struct Case {
        const char* body;
        std::optional<std::string> code, status;
        // The two flags are not opposites: status "success" in lower case, or no status at all,
        // leaves both false.
        bool success, resultError;
    };
    const std::vector<Case> cases{
        {R"({"Result":{"Status":"Success","Message":"","Code":"200"}})", "200", "Success", true, false},
        {R"({"Result":{"Status":"Error","Message":"m","Code":503}})", "503", "Error", false, true},
        {R"({"Result":{"Status":"Error","Code":503.5}})", "101", "Error", false, true},
        {R"({"Result":{"Status":1,"Code":"503"}})", "503", "Error", false, true},
        {R"({"Result":{"Status":"success"}})", std::nullopt, "success", false, false},
        {R"({"Result":{}})", std::nullopt, std::nullopt, false, false},
        {R"({})", "101", "Error", false, true},
    };
    for (const Case& c : cases) {
        const ResultResponse response(JsonNode::Parse(c.body));
        EXPECT_EQ(response.Code(), c.code) << c.body;
        EXPECT_EQ(response.Status(), c.status) << c.body;
        EXPECT_EQ(response.IsSuccess(), c.success) << c.body;
        EXPECT_EQ(response.IsResultError(), c.resultError) << c.body;
        // This flag stays false in each row, even where the result error flag is true.
        EXPECT_FALSE(response.IsError());
    }
}

TEST(ResultResponseTest, AnUnreadableMessageBecomesTheFailureText) {
    const ResultResponse noEnvelope(JsonNode::Parse("{}"));
    ASSERT_TRUE(noEnvelope.Message());
    EXPECT_FALSE(noEnvelope.Message()->empty());
    const ResultResponse numberMessage(JsonNode::Parse(R"({"Result":{"Message":5}})"));
    // The fallback is the text of the failed cast, so the number 5 itself is lost.
    EXPECT_EQ(numberMessage.Message(), "Specified cast is not valid.");
}

class ResultResponseLogTest : public qx::testing::EngineTest {};

// The fallback message is not only the answer's: it is written to the log as it is, once.
TEST_F(ResultResponseLogTest, TheFallbackMessageIsAlsoLogged) {
    for (const char* body : {"{}", R"({"Result":{"Message":5}})", R"({"Result":{"Message":{"a":1}}})"}) {
        SCOPED_TRACE(body);
        // Clearing inside the loop limits the count below to the one response built in this pass.
        ClearLog();
        const ResultResponse response(JsonNode::Parse(body));
        ASSERT_TRUE(response.Message());
        ASSERT_FALSE(response.Message()->empty());
        int logged = 0;
        // Each comparison adds 0 or 1 and needs the whole text to be equal, so a line with an
        // added prefix would not count.
        for (const auto& line : LogLines()) logged += line.Text == *response.Message();
        EXPECT_EQ(logged, 1);
    }
    // Clears what the loop logged, so that the emptiness check speaks for the readable message
    // alone.
    ClearLog();
    const ResultResponse readable(JsonNode::Parse(R"({"Result":{"Status":"Error","Message":"nope"}})"));
    EXPECT_TRUE(LogLines().empty()) << "a message that reads is not logged";
}

TEST(ResultResponseTest, ARootThatIsNotAnObjectFailsTheResponse) {
    // These bodies are valid JSON with an array, a number or a string as root, so it is the cast
    // to an object that fails. The HTML below is not JSON and fails with a different exception.
    for (const char* body : {"[1]", "7", "\"text\""}) {
        EXPECT_THROW(ResultResponse(JsonNode::Parse(body)), lang::InvalidCastException) << body;
    }
    EXPECT_THROW(ResultResponse(JsonNode::Parse("<html></html>")), lang::NullReferenceException);
}

}  // namespace
}  // namespace Selvora::VxModule::Network::Response
