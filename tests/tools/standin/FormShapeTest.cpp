/*
 * Checks the comparison of a posted form with the expected fields, in order, and the message it
 * gives for the first difference. A table of cases pairs shapes with forms and the exact text
 * wanted, and a second test pins down the shape of the master download.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/standin/FormShape.h"

namespace qx::standin {
namespace {

struct FormCase {
    const char* name;
    FormShape shape;
    FormFields form;
    // No value means that the form matches.
    std::optional<std::string> difference;
};

// The identity fields onetime_token, user_id and uid come before the given ones, so "name" is
// field 4.
const FormShape kNameEdit = WithIdentity({{"name"}});
// The true flag marks push_token as optional: it may be left out, but if sent it must come first.
const FormShape kLogin{{"push_token", true}, {"user_id"}, {"uid"}};

TEST(CheckFormTest, NamesTheFirstDifference) {
    // Positions in messages count from 1. With push_token sent last, user_id and uid use up the
    // shape, so it is reported as unexpected field 3.
    const FormCase cases[] = {
        {"exact", kNameEdit, {{"onetime_token", "t"}, {"user_id", "1"}, {"uid", "u"}, {"name", "A"}}, std::nullopt},
        {"optional left out", kLogin, {{"user_id", "1"}, {"uid", "u"}}, std::nullopt},
        {"optional sent", kLogin, {{"push_token", "p"}, {"user_id", "1"}, {"uid", "u"}}, std::nullopt},
        {"optional out of place", kLogin, {{"user_id", "1"}, {"uid", "u"}, {"push_token", "p"}},
         "form of p: unexpected field \"push_token\" as field 3"},
        {"two swapped", kNameEdit, {{"user_id", "1"}, {"onetime_token", "t"}, {"uid", "u"}, {"name", "A"}},
         "form of p: expected \"onetime_token\" as field 1, got \"user_id\""},
        {"last missing", kNameEdit, {{"onetime_token", "t"}, {"user_id", "1"}, {"uid", "u"}},
         "form of p: missing field \"name\""},
        {"empty form", kNameEdit, {}, "form of p: missing field \"onetime_token\""},
        {"one extra", kNameEdit,
         {{"onetime_token", "t"}, {"user_id", "1"}, {"uid", "u"}, {"name", "A"}, {"name", "B"}},
         "form of p: unexpected field \"name\" as field 5"},
        {"misspelt", KnownFormShapes().at("api/masters/download"), {{"version", "1"}, {"modle", "All"}},
         "form of p: expected \"model\" as field 2, got \"modle\""},
    };
    for (const FormCase& c : cases) {
        EXPECT_EQ(CheckForm("p", c.shape, c.form), c.difference) << c.name;
    }
}

TEST(CheckFormTest, MasterDownloadIsTheOpenShape) {
    const FormShape& shape = KnownFormShapes().at("api/masters/download");
    // Stops before the indexing below if the size is wrong. Two fields also means that no identity
    // is asked for.
    ASSERT_EQ(shape.size(), 2u);
    EXPECT_EQ(shape[0].name, "version");
    EXPECT_EQ(shape[1].name, "model");
}

}  // namespace
}  // namespace qx::standin
