/*
 * Turns staff and work records into values for display: a colour, time texts, the assigned work
 * and level caps. The functions keep no state of their own, so each can be called alone and in any
 * order.
 */
#include "game/club/staff/WorkTexts.h"

#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/kit/text/TextFormatExtends.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

namespace Db = VxModule::Database;

engine::Color WorkTexts::TypeColor(const Db::StaffType& type) {
    if (!type.TypeColor()) return engine::Color{0, 0, 0, 0};
    // The stored value is expected without its hash sign: "FF8800" is parsed as "#FF8800".
    return engine::ColorUtility::TryParseHtmlString("#" + *type.TypeColor()).value_or(engine::Color{0, 0, 0, 0});
}

std::string WorkTexts::Duration(const Db::Work& work) {
    // 90 minutes become 01:30 on the zero date before formatting.
    return Settings::TextFormatExtends::ToHoursMinutes(lang::DateTime().AddMinutes(work.Minute()));
}

std::string WorkTexts::Countdown(lang::TimeSpan remaining) {
    return Settings::TextFormatExtends::ToHoursOnMinutesSeconds(remaining);
}

Db::Held<Db::Work> WorkTexts::AssignedWork(const Db::Users::UserStaff& staff) {
    const auto userWork = Utility::NuvelaExtensions::UserWork(staff);
    return userWork ? Utility::NuvelaData::MasterWorkData(userWork->WorkID()) : nullptr;
}

std::int32_t WorkTexts::LevelCap(const Db::Staff& staff, std::int32_t limitBreakNum) {
    switch (limitBreakNum) {
        case 1: return staff.LimitLevel1();
        case 2: return staff.LimitLevel2();
        case 3: return staff.LimitLevel3();
        case 4: return staff.LimitLevel4();
        default: return staff.MaxLevel();
    }
}

std::int32_t WorkTexts::NextLevelCap(const Db::Staff& staff, std::int32_t limitBreakNum) {
    // Stays one step ahead of LevelCap: at count 1 that gives LimitLevel1 and this LimitLevel2, so
    // a change to one switch needs the other changed too.
    switch (limitBreakNum) {
        case 1: return staff.LimitLevel2();
        case 2: return staff.LimitLevel3();
        case 3: return staff.LimitLevel4();
        case 4: return 0;
        default: return staff.LimitLevel1();
    }
}

void WorkTexts::Set(ui::RichText* label, std::string text) {
    // A null label drops the text.
    if (label) label->SetText(std::move(text));
}

}  // namespace Selvora::Scripts::Ui
