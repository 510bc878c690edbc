#pragma once

#include "framework/presentation/dialog/screens/Confirm.h"
#include "game/data/manager/Held.h"
#include "game/data/users/UserStaff.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::Scripts::Ui::Bonus {

// A staff member given as a bonus. No step opens it.
class PresentUserStaffPanel : public Dravo::URP::DIalog::Confirm {
public:
    static constexpr const char* ItemAtlasImagePath = "Sprites/Items";
    static constexpr const char* StaffLargesPath = "Sprites/StaffLarges";
    static constexpr const char* TitleKey = "ReleaseCommemorativeBonus";
    static constexpr int PadZeroWidth = 2;

    // What the staff widget shows; the club's staff widget reads it.
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Users::UserStaff>> DisplayStaffProperty{nullptr};

    void SetStaff(VxModule::Database::Held<VxModule::Database::Users::UserStaff> staff);
};

}  // namespace Selvora::Scripts::Ui::Bonus
