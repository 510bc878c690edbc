/*
 * Fills one hired staff member from a JSON element and answers whether that member is working,
 * done or resting. The three checks compare the stored times with the minimum date or with the
 * current Japan time, so the last two can change without new data.
 */
#include "game/data/users/UserStaff.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/time/DateTimeEx.h"

namespace Selvora::VxModule::Database::Users {

using Common::DateTimeEx;

UserStaff::UserStaff(Dravo::Json::JsonNode& node) {
    // The server's order: the work and puzzle times come before the stats.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        staffID_ = RecordReading::Int(row, "StaffID");
        level_ = RecordReading::Int(row, "Level");
        limitBreakNum_ = RecordReading::Int(row, "LimitBreakNum");
        exp_ = RecordReading::Int(row, "Exp");
        hp_ = RecordReading::Int(row, "Hp");
        userWorkID_ = RecordReading::OptionalInt(row, "UserWorkID");
        startDays_ = RecordReading::OptionalDate(row, "StartDays");
        endDays_ = RecordReading::OptionalDate(row, "EndDays");
        puzzleStartDays_ = RecordReading::OptionalDate(row, "PuzzleStartDays");
        power_ = RecordReading::Int(row, "Power");
        intelligence_ = RecordReading::Int(row, "Intelligence");
        charm_ = RecordReading::Int(row, "Charm");
        technology_ = RecordReading::Int(row, "Technology");
        recovery_ = RecordReading::OptionalInt(row, "Recovery");
        characteristicPow_ = RecordReading::Int(row, "CharacteristicPow");
        characteristicInt_ = RecordReading::Int(row, "CharacteristicInt");
        characteristicCha_ = RecordReading::Int(row, "CharacteristicCha");
        characteristicTec_ = RecordReading::Int(row, "CharacteristicTec");
    });
    node.Dispose();
}

// Ignores the clock: work that has ended still counts as working while both times are set, so this
// and IsWorkCompleted can both be true.
bool UserStaff::IsWorking() const {
    return startDays_ != lang::DateTime::MinValue() && endDays_ != lang::DateTime::MinValue();
}

// Strictly before now, so work ending at this very instant is not yet completed.
bool UserStaff::IsWorkCompleted() const { return endDays_ < DateTimeEx::JpNow(); }

bool UserStaff::IsPuzzleSelected() const {
    const lang::DateTime now = DateTimeEx::JpNow();
    // Before 05:00 this lies ahead of now, and only the 2-hour limit applies: a battle at 23:00
    // still rests at 00:30.
    const lang::DateTime dayStart = now.Date() + lang::TimeSpan::FromHours(5);
    const bool dayTurned = now >= dayStart && puzzleStartDays_ < dayStart;
    // Compared as a span so that a far-future battle time cannot step past the calendar.
    const bool restOver = now - puzzleStartDays_ >= lang::TimeSpan::FromHours(2);
    // A battle at 04:00 is over by 05:30 through the day turn, after only 1.5 hours; one at 10:00
    // ends at exactly 12:00.
    return !dayTurned && !restOver;
}

}  // namespace Selvora::VxModule::Database::Users
