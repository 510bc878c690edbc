/*
 * Parses pages of diamond history and checks the page numbers, the list of rows and the fields of
 * each row. Page and row report completion separately: a row that stops early still stands in the
 * list with the fields it had read. The list is optional, and the tests keep a page without rows
 * apart from a page that could not be read.
 */
#include <gtest/gtest.h>

#include "game/data/users/UserDiaHistoryData.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database::Users {
namespace {

using lang::DateTime;

class UserDiaHistoryDataTest : public Testing::RecordTest {};

TEST_F(UserDiaHistoryDataTest, ReadsThePageAndItsRows) {
    const UserDiaHistoryData page(Parse(R"({"Page":{"current_page":2,"last_page":5,"data":[
        {"toll":-100,"free":0,"dia_history_type_id":3,"dia_history_type":{"name_disp":"Gacha"},
         "created_at":"2024-05-01 10:00:00","target_id":9,"transaction_id":"T-1"},
        {"toll":0,"free":50,"dia_history_type_id":1,"dia_history_type":{"name_disp":"Bonus"}}]}})"));

    // Stops the test here on a failed page, because the list dereferenced below exists only after
    // a completed reading.
    ASSERT_TRUE(page.IsReadCompleted());
    EXPECT_EQ(page.CurrentPage, 2);
    EXPECT_EQ(page.LastPage, 5);
    const auto& rows = *page.UserDiaHistories();
    ASSERT_EQ(rows.size(), 2u);
    // A negative amount keeps its sign.
    EXPECT_EQ(rows[0].Toll(), -100);
    EXPECT_EQ(rows[0].DiaHistoryTypeID(), 3);
    EXPECT_EQ(rows[0].DiaHistoryTypeComment(), "Gacha");
    EXPECT_EQ(rows[0].DateTime(), DateTime(2024, 5, 1, 10));
    EXPECT_EQ(rows[0].TargetID(), 9);
    EXPECT_EQ(rows[0].Transaction(), "T-1");
    // Without "created_at" the row keeps the earliest time and still reads what follows.
    EXPECT_TRUE(rows[1].IsReadCompleted());
    EXPECT_EQ(rows[1].Free(), 50);
    EXPECT_EQ(rows[1].DateTime(), DateTime::MinValue());
    EXPECT_EQ(rows[1].TargetID(), 0);
    EXPECT_FALSE(rows[1].Transaction().has_value());
}

// The row has no "dia_history_type", so reading stops there. The "created_at" and "target_id"
// after it are present in the JSON but stay at their defaults, and the row can still be fetched
// from the page.
TEST_F(UserDiaHistoryDataTest, ARowWithoutItsKindKeepsOnlyTheNumbersBefore) {
    const UserDiaHistoryData page(Parse(
        R"({"Page":{"data":[{"toll":1,"free":2,"dia_history_type_id":3,"created_at":"2024-05-01","target_id":4}]}})"));
    const UserDiaHistory& row = page.UserDiaHistories()->at(0);
    EXPECT_FALSE(row.IsReadCompleted());
    EXPECT_EQ(row.DiaHistoryTypeID(), 3);
    EXPECT_FALSE(row.DiaHistoryTypeComment().has_value());
    EXPECT_EQ(row.DateTime(), DateTime::MinValue());
    EXPECT_EQ(row.TargetID(), 0);
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(UserDiaHistoryDataTest, PageShapes) {
    struct Case {
        const char* json;
        bool hasList;
        int current;
        int last;
    };
    // Null or absent page numbers read as 0, and null or absent "data" gives an empty list. A
    // value of the wrong type fails the page instead: with "last_page" as the text "3",
    // current_page keeps its 1, LastPage stays 0 and there is no list.
    const Case cases[] = {
        {R"({"Page":{"data":[]}})", true, 0, 0},
        {R"({"Page":{"current_page":null,"last_page":3,"data":null}})", true, 0, 3},
        {R"({"Page":{"current_page":1,"last_page":3}})", true, 1, 3},
        {R"({})", false, 0, 0},                                           // no page at all
        {R"({"Page":{"current_page":1,"last_page":"3"}})", false, 1, 0},  // numbers read so far stay
        {R"({"Page":{"current_page":1,"last_page":2,"data":7}})", false, 1, 2},
    };
    for (const Case& c : cases) {
        const UserDiaHistoryData page(Parse(c.json));
        EXPECT_EQ(page.IsReadCompleted(), c.hasList) << c.json;
        // Emptiness is asked only where a list is expected, since the optional holds nothing in
        // the other cases.
        if (c.hasList) {
            EXPECT_TRUE(page.UserDiaHistories()->empty()) << c.json;
        }
        EXPECT_EQ(page.CurrentPage, c.current) << c.json;
        EXPECT_EQ(page.LastPage, c.last) << c.json;
    }
    // A page that was never read has no list at all, which differs from the empty list of a page
    // without rows.
    EXPECT_FALSE(UserDiaHistoryData().UserDiaHistories().has_value());
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
