/*
 * Checks the readers that turn a JSON row's field into a number, text, flag or date, or fail when
 * the field does not fit its kind. One table drives the single-field readers through a dispatcher
 * that renders results as text, so a case is just a reader name, a row and the expected text.
 * Separate tests cover the splitting of number lists and the wrapper that turns a failed read into
 * a false result and a log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "framework/core/json/JsonNode.h"
#include "game/data/reading/RecordReading.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

// A null expected marks a read that must throw; the text "absent", by contrast, is a successful
// read that found no value.
struct ReaderCase {
    const char* reader;
    const char* row;       // the row object; the key read is always "k"
    const char* expected;  // rendered result, or nullptr when the read fails
};

// Texts are rendered inside single quotes, so an empty text ('') can be told from an absent one.
std::string Read(const std::string& reader, const JsonNode& row) {
    if (reader == "Int") return std::to_string(RecordReading::Int(row, "k"));
    if (reader == "OptionalInt") return std::to_string(RecordReading::OptionalInt(row, "k"));
    if (reader == "Int64") return std::to_string(RecordReading::Int64(row, "k"));
    if (reader == "Text") {
        const auto text = RecordReading::Text(row, "k");
        return text ? "'" + *text + "'" : "absent";
    }
    if (reader == "RequiredText") return "'" + RecordReading::RequiredText(row, "k") + "'";
    if (reader == "Bool") return RecordReading::Bool(row, "k") ? "true" : "false";
    if (reader == "OptionalDate") return RecordReading::OptionalDate(row, "k").ToString();
    ADD_FAILURE() << "no reader " << reader;
    return {};
}

class RecordReadingReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RecordReadingReaders, ReadOrFailAsTheFieldKindSays) {
    const ReaderCase& c = GetParam();
    const JsonNode row = JsonNode::Parse(c.row);
    if (c.expected) {
        EXPECT_EQ(Read(c.reader, row), c.expected);
    } else {
        EXPECT_THROW(Read(c.reader, row), lang::Exception);
    }
}

// Int accepts the 32-bit range, ends included, and fails one past it at 2147483648 instead of
// wrapping; even 1.0 fails, as it is not written as an integer. The optional kinds forgive a
// missing or null key (and, for dates, an empty text), giving 0 or 0001-01-01, yet still throw on
// a wrong type. 2024-02-30 fails because that February has 29 days.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordReadingReaders,
    ::testing::Values(
        ReaderCase{"Int", R"({"k":7})", "7"}, ReaderCase{"Int", R"({"k":-2147483648})", "-2147483648"},
        ReaderCase{"Int", R"({"k":2147483647})", "2147483647"},
        ReaderCase{"Int", R"({"k":2147483648})", nullptr}, ReaderCase{"Int", R"({"k":1.0})", nullptr},
        ReaderCase{"Int", R"({"k":"7"})", nullptr}, ReaderCase{"Int", R"({"k":true})", nullptr},
        ReaderCase{"Int", R"({"k":null})", nullptr}, ReaderCase{"Int", R"({})", nullptr},
        ReaderCase{"OptionalInt", R"({})", "0"}, ReaderCase{"OptionalInt", R"({"k":null})", "0"},
        ReaderCase{"OptionalInt", R"({"k":5})", "5"}, ReaderCase{"OptionalInt", R"({"k":"5"})", nullptr},
        ReaderCase{"OptionalInt", R"({"k":-2147483649})", nullptr},
        ReaderCase{"Int64", R"({"k":4000000000})", "4000000000"},
        ReaderCase{"Int64", R"({"k":1.5})", nullptr}, ReaderCase{"Int64", R"({})", nullptr},
        ReaderCase{"Text", R"({"k":"a"})", "'a'"}, ReaderCase{"Text", R"({"k":""})", "''"},
        ReaderCase{"Text", R"({"k":null})", "absent"}, ReaderCase{"Text", R"({})", "absent"},
        ReaderCase{"Text", R"({"k":5})", nullptr}, ReaderCase{"Text", R"({"k":{}})", nullptr},
        ReaderCase{"RequiredText", R"({"k":"1,2"})", "'1,2'"},
        ReaderCase{"RequiredText", R"({"k":null})", nullptr}, ReaderCase{"RequiredText", R"({})", nullptr},
        ReaderCase{"Bool", R"({"k":true})", "true"}, ReaderCase{"Bool", R"({"k":1})", nullptr},
        ReaderCase{"OptionalDate", R"({})", "0001-01-01 00:00:00"},
        ReaderCase{"OptionalDate", R"({"k":null})", "0001-01-01 00:00:00"},
        ReaderCase{"OptionalDate", R"({"k":""})", "0001-01-01 00:00:00"},
        ReaderCase{"OptionalDate", R"({"k":"2024-01-02 03:04:05"})", "2024-01-02 03:04:05"},
        ReaderCase{"OptionalDate", R"({"k":"not a date"})", nullptr},
        ReaderCase{"OptionalDate", R"({"k":"2024-02-30 00:00:00"})", nullptr},
        ReaderCase{"OptionalDate", R"({"k":20240102})", nullptr}));

// Pieces are judged one by one: an empty, non-numeric or out-of-range piece is dropped and its
// neighbours are kept, so 2147483648,1 gives just 1. A list with no usable piece gives an empty
// vector, not a failure.
TEST(RecordReadingIntList, KeepsOnlyThePiecesThatAreNumbers) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(RecordReading::IntList("1,,3"), (V{1, 3}));
    EXPECT_EQ(RecordReading::IntList("2"), (V{2}));
    EXPECT_EQ(RecordReading::IntList(""), V{});
    EXPECT_EQ(RecordReading::IntList(",,"), V{});
    EXPECT_EQ(RecordReading::IntList("a,4,x"), (V{4}));
    EXPECT_EQ(RecordReading::IntList(" 5 ,6"), (V{5, 6}));
    EXPECT_EQ(RecordReading::IntList("2147483648,1"), (V{1}));
}

class RecordReadingRun : public qx::testing::EngineTest {};

TEST_F(RecordReadingRun, ReportsWhetherTheStepRanToItsEndAndLogsTheFailureText) {
    // Records how far the step got: 2 at the end means the read threw before 3 could be assigned.
    int reached = 0;
    EXPECT_TRUE(RecordReading::Run([&] { reached = 1; }));
    EXPECT_TRUE(LogLines().empty());

    EXPECT_FALSE(RecordReading::Run([&] {
        reached = 2;
        (void)RecordReading::Int(JsonNode::Parse(R"({"k":"x"})"), "k");
        reached = 3;
    }));
    EXPECT_EQ(reached, 2);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0].Text, "Specified cast is not valid.");
    // The plain engine log, not its error log.
    EXPECT_EQ(LogLines()[0].Type, engine::LogType::Info);

    // A failure that carries no message is logged as an empty line.
    EXPECT_FALSE(RecordReading::Run([] { throw 42; }));
    // Even a thrown int is caught, and the count rises from 1 to 2, so that failure leaves a line
    // as well.
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(LogLines()[1].Text, "");
}

}  // namespace
}  // namespace Selvora::VxModule::Database
