#pragma once

#include <cstdint>
#include <string>

#include "game/data/manager/Held.h"
#include "game/data/master/staff/Staff.h"
#include "game/data/master/staff/StaffType.h"
#include "game/data/master/staff/Work.h"
#include "game/data/users/UserStaff.h"
#include "platform/engine/math/Color.h"
#include "platform/lang/DateTime.h"

namespace ui {
class RichText;
}

namespace Selvora::Scripts::Ui {

// The small rules the staff and work screens share, each written once.
struct WorkTexts {
    WorkTexts() = delete;

    // "#" + TypeColor read as an HTML colour; fully transparent when absent or unreadable.
    static engine::Color TypeColor(const VxModule::Database::StaffType& type);
    // A work's duration: the zero date plus its minutes, in the Japanese units of the text formats.
    static std::string Duration(const VxModule::Database::Work& work);
    // A countdown's remaining time, "{minutes}:{seconds}".
    static std::string Countdown(lang::TimeSpan remaining);
    // The master work of the player's work record the staff member is assigned to; null when none.
    static VxModule::Database::Held<VxModule::Database::Work> AssignedWork(
        const VxModule::Database::Users::UserStaff& staff);
    // The level cap of a limit-break count: MaxLevel for 0 and any count outside 1 to 4.
    static std::int32_t LevelCap(const VxModule::Database::Staff& staff, std::int32_t limitBreakNum);
    // The cap after the next limit break; 0 at the fourth.
    static std::int32_t NextLevelCap(const VxModule::Database::Staff& staff, std::int32_t limitBreakNum);

    // Writes the text to a label that the template may have left out.
    static void Set(ui::RichText* label, std::string text);
};

}  // namespace Selvora::Scripts::Ui
