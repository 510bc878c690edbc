#include "game/data/users/UserStaff.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/time/DateTimeEx.h"

namespace Selvora::VxModule::Database::Users {

using Common::DateTimeEx;

UserStaff::UserStaff(Dravo::Json::JsonNode& node) {
    // The server's order: the work and puzzle times come before the stats.
    readCompleted_ = RecordReading::Run([&] {
        staffID_ = RecordReading::Int(node, "StaffID");
        level_ = RecordReading::Int(node, "Level");
        limitBreakNum_ = RecordReading::Int(node, "LimitBreakNum");
        exp_ = RecordReading::Int(node, "Exp");
        hp_ = RecordReading::Int(node, "Hp");
        userWorkID_ = RecordReading::OptionalInt(node, "UserWorkID");
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        endDays_ = RecordReading::OptionalDate(node, "EndDays");
        puzzleStartDays_ = RecordReading::OptionalDate(node, "PuzzleStartDays");
        power_ = RecordReading::Int(node, "Power");
        intelligence_ = RecordReading::Int(node, "Intelligence");
        charm_ = RecordReading::Int(node, "Charm");
        technology_ = RecordReading::Int(node, "Technology");
        recovery_ = RecordReading::OptionalInt(node, "Recovery");
        characteristicPow_ = RecordReading::Int(node, "CharacteristicPow");
        characteristicInt_ = RecordReading::Int(node, "CharacteristicInt");
        characteristicCha_ = RecordReading::Int(node, "CharacteristicCha");
        characteristicTec_ = RecordReading::Int(node, "CharacteristicTec");
    });
    node.Dispose();
}

bool UserStaff::IsWorking() const {
    return startDays_ != lang::DateTime::MinValue() && endDays_ != lang::DateTime::MinValue();
}

bool UserStaff::IsWorkCompleted() const { return endDays_ < DateTimeEx::JpNow(); }

bool UserStaff::IsPuzzleSelected() const {
    const lang::DateTime now = DateTimeEx::JpNow();
    const lang::DateTime dayStart = now.Date() + lang::TimeSpan::FromHours(5);
    const bool dayTurned = now >= dayStart && puzzleStartDays_ < dayStart;
    // Compared as a span so that a far-future battle time cannot step past the calendar.
    const bool restOver = now - puzzleStartDays_ >= lang::TimeSpan::FromHours(2);
    return !dayTurned && !restOver;
}

}  // namespace Selvora::VxModule::Database::Users
