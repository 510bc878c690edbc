/*
 * Sets the dialog's title and passes the staff member on through a reactive property, leaving the
 * drawing to its subscribers.
 */
#include "game/shell/login/PresentUserStaffPanel.h"

#include "game/data/facade/NuvelaData.h"

namespace Selvora::Scripts::Ui::Bonus {

void PresentUserStaffPanel::SetStaff(VxModule::Database::Held<VxModule::Database::Users::UserStaff> staff) {
    if (auto* title = Title()) title->SetText(Utility::NuvelaData::LocalizeText(TitleKey));
    // Forced, so that setting an equal staff member again still reaches the subscribers.
    DisplayStaffProperty.SetValueAndForceNotify(std::move(staff));
}

}  // namespace Selvora::Scripts::Ui::Bonus
