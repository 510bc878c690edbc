/*
 * Checks how a logged request becomes one printable line: which form values are hidden, which
 * marks follow the form, and how control characters are written out.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/standin/RequestLog.h"

namespace qx::standin {
namespace {

TEST(RedactionTest, SecretFieldsAreRecognisedByName) {
    // The whole name has to match: "uid" and "token" are secret, while the similar "user_id" and
    // "tokens_left" stay readable.
    const struct {
        const char* field;
        bool secret;
    } cases[] = {
        {"onetime_token", true}, {"push_token", true}, {"token", true},     {"uid", true},
        {"pass", true},          {"password", true},   {"code", true},      {"receipts", true},
        {"user_id", false},      {"name", false},      {"item_id", false},  {"version", false},
        {"guide_id", false},     {"tokens_left", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSecretField(c.field), c.secret) << c.field;
}

TEST(RedactionTest, DescribeShowsNoSecretValue) {
    LoggedRequest entry;
    entry.path = "api/users/takeover";
    entry.form = {{"onetime_token", "tok-123"}, {"user_id", "1001"}, {"uid", "uid-456"},
                  {"code", "code-789"},       {"pass", "pw-000"},    {"os", "Android"}};
    entry.authorized = true;
    // Both marks are set so that the expected line fixes their order, after the form and before
    // the arrow.
    entry.actedTwice = true;
    entry.outcome = "success";
    const std::string line = Describe(entry);
    EXPECT_EQ(line,
              "api/users/takeover onetime_token=<redacted> user_id=1001 uid=<redacted> code=<redacted> "
              "pass=<redacted> os=Android [authorized] [acted twice] -> success");
}

TEST(RedactionTest, DescribeEscapesControlCharacters) {
    LoggedRequest entry;
    entry.path = "api/users/name_edit";
    // The newline, byte 0x0a, comes out as the four characters \x0a, so a form value cannot begin
    // a log line of its own.
    entry.form = {{"name", "A\nforged line"}};
    entry.outcome = "refused: unauthorized";
    EXPECT_EQ(Describe(entry), "api/users/name_edit name=A\\x0aforged line [unauthorized] -> refused: unauthorized");
}

}  // namespace
}  // namespace qx::standin
