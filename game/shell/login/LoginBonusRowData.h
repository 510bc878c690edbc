/*
 * Carries the three master records behind one calendar day as a single value from LoginBonusPanel,
 * which looks them up, to LoginBonusRow, which reads only the reward row.
 */
#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/LoginBonus.h"
#include "game/data/master/items/LoginBonusItem.h"
#include "game/data/master/items/LoginBonusType.h"

namespace Selvora::Scripts::Ui::Bonus {

// One day of the login-bonus calendar: the campaign, the day's reward row and the campaign's type.
class LoginBonusRowData {
public:
    // Takes the records by value and moves them in. None is checked here, so an empty one is
    // passed on as it is; LoginBonusRow::SetBonus allows for that in the reward row.
    LoginBonusRowData(VxModule::Database::Held<VxModule::Database::LoginBonus> loginBonus,
                      VxModule::Database::Held<VxModule::Database::LoginBonusItem> loginBonusItem,
                      VxModule::Database::Held<VxModule::Database::LoginBonusType> loginBonusType)
        : loginBonus_(std::move(loginBonus)),
          loginBonusItem_(std::move(loginBonusItem)),
          loginBonusType_(std::move(loginBonusType)) {}

    const VxModule::Database::Held<VxModule::Database::LoginBonus>& LoginBonus() const { return loginBonus_; }
    // The reference is valid only as long as this object. The panel passes a temporary, which
    // lasts until the row's SetBonus returns.
    const VxModule::Database::Held<VxModule::Database::LoginBonusItem>& LoginBonusItem() const {
        return loginBonusItem_;
    }
    const VxModule::Database::Held<VxModule::Database::LoginBonusType>& LoginBonusType() const {
        return loginBonusType_;
    }

private:
    VxModule::Database::Held<VxModule::Database::LoginBonus> loginBonus_;
    VxModule::Database::Held<VxModule::Database::LoginBonusItem> loginBonusItem_;
    VxModule::Database::Held<VxModule::Database::LoginBonusType> loginBonusType_;
};

}  // namespace Selvora::Scripts::Ui::Bonus
