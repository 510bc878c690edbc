#pragma once

#include <vector>

#include "framework/presentation/dialog/screens/Confirm.h"
#include "game/server/response/LoginBonusResponse.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"

namespace Selvora::Scripts::Ui::Bonus {

// The login-bonus calendar: one LoginBonusRow per reward row of the master table, in master order.
class LoginBonusPanel : public Dravo::URP::DIalog::Confirm {
public:
    static constexpr const char* ItemAtlasImagePath = "Sprites/Items";

    // Set by the template.
    void SetWidgets(engine::Transform* rowParentTransform, const engine::Template* loginBonusRow) {
        _rowParentTransform = rowParentTransform;
        _loginBonusRow = loginBonusRow;
    }

    // Rows before the largest LoginCount of the list are received, the row at it is today's. A
    // reward row whose item, bonus or type the master data lacks is left out (logged); it keeps
    // its place, so the days after it stay where they are.
    void SetBonus(const std::vector<VxModule::Network::Response::LoginBonusResponse>& bonuses);

private:
    engine::Handle<engine::Transform> _rowParentTransform;
    const engine::Template* _loginBonusRow = nullptr;
};

}  // namespace Selvora::Scripts::Ui::Bonus
