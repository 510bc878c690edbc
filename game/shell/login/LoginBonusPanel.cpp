/*
 * Builds the login-bonus calendar from the master table and uses the server's answer only to find
 * the day reached. SetBonus clears the old rows, takes the largest LoginCount as today and walks
 * the reward rows, looking up the item, the bonus and its type for each. A row goes on screen only
 * when all three are found.
 */
#include "game/shell/login/LoginBonusPanel.h"

#include <algorithm>
#include <string>

#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/kit/items/ItemSprites.h"
#include "game/shell/login/LoginBonusRow.h"
#include "game/shell/login/LoginBonusRowData.h"
#include "game/shell/login/Rows.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui::Bonus {

namespace {

namespace Db = VxModule::Database;
using Db::HeldLookup;

void Skipped(const Db::LoginBonusItem& row, const char* what, std::int32_t id) {
    engine::Debug::LogWarning("Login bonus row " + std::to_string(row.ID()) + " left out: no master " + what + " " +
                              std::to_string(id));
}

}  // namespace

void LoginBonusPanel::SetBonus(const std::vector<VxModule::Network::Response::LoginBonusResponse>& bonuses) {
    Rows::Clear(_rowParentTransform);
    std::int32_t today = 0;
    for (const auto& bonus : bonuses) today = std::max(today, bonus.LoginCount);
    // Kept in a local for the whole loop, because rows and row refer into it. Without master data
    // the calendar stays empty, as the old rows are already cleared.
    const Db::Held<Db::MasterData> master = Utility::NuvelaData::MasterDataManager().Data();
    if (!master || !master->LoginBonusItems()) return;
    const auto& rows = *master->LoginBonusItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Db::LoginBonusItem& row = rows[i];
        // A staff member's day names no item: the calendar has no picture for it, and that is no
        // fault of the master data, so it is left out without a warning.
        if (row.ItemID() == 0) {
            engine::Debug::Log("Login bonus row " + std::to_string(row.ID()) + " left out: a staff reward, no item");
            continue;
        }
        const auto item = Utility::NuvelaData::MasterItemData(row.ItemID());
        if (!item) {
            Skipped(row, "item", row.ItemID());
            continue;
        }
        // The reward row leads to its bonus and the bonus to its type, so this lookup has to
        // succeed before the next one can be made.
        const auto loginBonus = HeldLookup::First(master, &Db::MasterData::LoginBonuses,
                                                  [&](const Db::LoginBonus& b) { return b.ID() == row.LoginBonusID(); });
        if (!loginBonus) {
            Skipped(row, "login bonus", row.LoginBonusID());
            continue;
        }
        const auto type = HeldLookup::First(master, &Db::MasterData::LoginBonusTypes, [&](const Db::LoginBonusType& t) {
            return t.ID() == loginBonus->LoginBonusTypeID();
        });
        if (!type) {
            Skipped(row, "login bonus type", loginBonus->LoginBonusTypeID());
            continue;
        }
        auto* made = Rows::Make<LoginBonusRow>(_loginBonusRow, _rowParentTransform);
        if (made == nullptr) continue;
        // The place in the master table counts, including rows that were left out. With a largest
        // LoginCount of 2, rows 0 and 1 are received and row 2 is today's, even if row 1 was
        // skipped.
        const auto day = static_cast<std::int64_t>(i);
        made->SetBonus(LoginBonusRowData(loginBonus, Db::Held<Db::LoginBonusItem>(master, &row), type),
                       ItemSprites::Get(ItemAtlasImagePath, item->ImageID()), day < today, day == today);
    }
}

}  // namespace Selvora::Scripts::Ui::Bonus
