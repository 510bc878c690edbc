/*
 * Reads single present, message and ad rows from JSON and checks their fields, the flags derived
 * from them and the log. A present is read on top of a reward row that does its own reading of the
 * same JSON, so one bad key can leave one or two log lines. Optional keys that are absent or null
 * fall back to a default without failing the row. The ad test also fixes the Japan clock, because
 * its answer depends on the current time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/users/UserAdSetting.h"
#include "game/data/users/UserMessage.h"
#include "game/data/users/UserPresent.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database::Users {
namespace {

using lang::DateTime;

class UserPresentTest : public Testing::RecordTest {};

TEST_F(UserPresentTest, ReadsItsOwnFieldsAndFlags) {
    const auto present = ReadRow<UserPresent>(
        R"({"ID":31,"ItemID":0,"StaffID":4,"AvatarID":null,"StillVoiceID":6,"Value":2,"ReceiptDays":"2024-05-01 10:00:00"})");
    EXPECT_TRUE(present.IsReadCompleted());
    EXPECT_EQ(present.ID(), 31);
    EXPECT_EQ(present.ItemID(), 0);
    EXPECT_EQ(present.StaffID(), 4);
    EXPECT_EQ(present.AvatarID(), 0);
    EXPECT_EQ(present.StillVoiceID(), 6);
    EXPECT_EQ(present.Value(), 2);
    EXPECT_EQ(present.ReceiptDays(), DateTime(2024, 5, 1, 10));
    // The flags follow the IDs: ItemID 0 and AvatarID null, which reads as 0, give false, while
    // StaffID 4 and StillVoiceID 6 give true.
    EXPECT_FALSE(present.IsItemPresent());
    EXPECT_TRUE(present.IsStaffPresent());
    EXPECT_FALSE(present.IsAvatarPresent());
    EXPECT_TRUE(present.IsStillVoicePresent());
    EXPECT_TRUE(Logs().empty());
}

TEST_F(UserPresentTest, BlankOrMissingReceiptTimeIsNoTime) {
    for (const char* receipt :
         {"", R"(,"ReceiptDays":null)", R"(,"ReceiptDays":"")", R"(,"ReceiptDays":"   ")"}) {
        // The fragment brings its own leading comma, so the empty one yields {"ID":1,"Value":1}, a
        // complete row without a receipt time.
        const auto present = ReadRow<UserPresent>(std::string(R"({"ID":1,"Value":1)") + receipt + "}");
        EXPECT_TRUE(present.IsReadCompleted()) << receipt;
        EXPECT_EQ(present.ReceiptDays(), DateTime::MinValue()) << receipt;
    }
    EXPECT_TRUE(Logs().empty());
}

TEST_F(UserPresentTest, AFailureInTheMiddleKeepsTheFieldsBefore) {
    // The reward row underneath fails at the same "Value": one line from each reading.
    const auto present =
        ReadRow<UserPresent>(R"({"ID":1,"ItemID":5,"AvatarID":7,"Value":1.5,"ReceiptDays":"2024-05-01"})");
    EXPECT_FALSE(present.IsReadCompleted());
    EXPECT_EQ(present.ItemID(), 5);
    EXPECT_EQ(present.AvatarID(), 7);
    EXPECT_EQ(present.Value(), 0);
    // The receipt time in the JSON is valid but stands after "Value", so it is never reached.
    EXPECT_EQ(present.ReceiptDays(), DateTime::MinValue());
    EXPECT_EQ(Logs().size(), 2u);
}

TEST_F(UserPresentTest, ItsOwnReadingFailsWhereverTheRewardRowDoesOrNot) {
    // The present reuses what the reward row underneath read whole; each case pins the fields and
    // the log lines of both readings.
    struct Case {
        // The row to read, then the expected completion, fields and exact log lines, in the order
        // the loop compares them.
        const char* row;
        bool completed;
        std::int32_t id, itemID, staffID, avatarID, value;
        std::vector<std::string> logs;
    };
    const std::string missing = "Object reference not set to an instance of an object.";
    const std::string cast = "Specified cast is not valid.";
    const std::string range = "Value was either too large or too small for an Int32.";
    const std::string badDate = "String 'soon' was not recognized as a valid DateTime.";
    // The number of lines shows which readings failed. An absent or null ID stops only the
    // present, so there is one line, while an ID of the wrong type or beyond 32 bits stops both.
    // AvatarID "x" and the bad date also cost one line, but a fractional ItemID or a missing Value
    // costs two. An ID of 0 is a valid value and completes.
    const Case cases[] = {
        {R"({"ID":0,"ItemID":2,"StaffID":3,"AvatarID":4,"Value":5})", true, 0, 2, 3, 4, 5, {}},
        {R"({"ItemID":2,"StaffID":3,"AvatarID":4,"Value":5})", false, 0, 0, 0, 0, 0, {missing}},
        {R"({"ID":null,"ItemID":2,"Value":5})", false, 0, 0, 0, 0, 0, {missing}},
        {R"({"ID":"7","ItemID":2,"Value":5})", false, 0, 0, 0, 0, 0, {cast, cast}},
        {R"({"ID":7,"ItemID":2,"AvatarID":"x","Value":5})", false, 7, 2, 0, 0, 0, {cast}},
        {R"({"ID":7,"ItemID":2.5,"AvatarID":4,"Value":5})", false, 7, 0, 0, 0, 0, {cast, cast}},
        {R"({"ID":7,"StaffID":3,"AvatarID":4})", false, 7, 0, 3, 4, 0, {missing, missing}},
        {R"({"ID":4294967296,"Value":5})", false, 0, 0, 0, 0, 0, {range, range}},
        {R"({"ID":7,"Value":5,"ReceiptDays":"soon"})", false, 7, 0, 0, 0, 5, {badDate}},
    };
    for (const Case& c : cases) {
        // The log must hold this row's lines alone, because it is compared as a whole below, texts
        // and order included.
        ClearLog();
        const auto present = ReadRow<UserPresent>(c.row);
        EXPECT_EQ(present.IsReadCompleted(), c.completed) << c.row;
        EXPECT_EQ(present.ID(), c.id) << c.row;
        EXPECT_EQ(present.ItemID(), c.itemID) << c.row;
        EXPECT_EQ(present.StaffID(), c.staffID) << c.row;
        EXPECT_EQ(present.AvatarID(), c.avatarID) << c.row;
        EXPECT_EQ(present.Value(), c.value) << c.row;
        EXPECT_EQ(Logs(), c.logs) << c.row;
    }
}

TEST_F(UserPresentTest, MessageIsTheEmptyTextWhenNoneWasSent) {
    for (const char* message : {"", R"(,"Message":null)"}) {
        const auto row = ReadRow<UserMessage>(std::string(R"({"ID":3)") + message + "}");
        EXPECT_TRUE(row.IsReadCompleted());
        // The getter gives an empty text, not an absent one, for both a missing and a null
        // message.
        EXPECT_EQ(row.Message(), "");
    }
    const auto row = ReadRow<UserMessage>(R"({"ID":3,"Message":"hi","SendDays":"2024-05-01 08:00:00"})");
    EXPECT_EQ(row.Message(), "hi");
    EXPECT_EQ(row.SendDays(), DateTime(2024, 5, 1, 8));
}

TEST_F(UserPresentTest, AdPlaysOnceItsNextTimeLiesBehindJapanTime) {
    // The clock stands at noon for all the cases, so only NextPlayDays decides.
    SetJapanNow(DateTime(2024, 5, 1, 12));
    struct Case {
        const char* next;
        bool plays;
    };
    // The comparison is strict: 11:59:59 plays, but a next time equal to the clock, 12:00:00, does
    // not yet. No next time at all means the ad plays at once.
    const Case cases[] = {{"", true},
                          {R"(,"NextPlayDays":null)", true},
                          {R"(,"NextPlayDays":"2024-05-01 11:59:59")", true},
                          {R"(,"NextPlayDays":"2024-05-01 12:00:00")", false},
                          {R"(,"NextPlayDays":"2024-05-01 12:30:00")", false}};
    for (const Case& c : cases) {
        const auto ad = ReadRow<UserAdSetting>(
            std::string(R"({"AdSettingID":3,"StartDays":"2024-05-01 00:00:00")") + c.next + "}");
        EXPECT_TRUE(ad.IsReadCompleted());
        EXPECT_EQ(ad.AdSettingId(), 3);
        EXPECT_EQ(ad.DoPlayAd(), c.plays) << c.next;
    }
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
