/*
 * Fills the event bonus dialog from one server answer. The bonus carries only the id of a reward
 * row, so the row is looked up in the master data, classed as item or staff member, and turned
 * into a sprite, a name and a count. The title is set before the lookup and so does not depend on
 * it.
 */
#include "game/shell/login/PresentBonusPanel.h"

#include <string>

#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui::Bonus {

namespace Db = VxModule::Database;
using Utility::NuvelaData;

void PresentBonusPanel::SetIPresentBonus(const VxModule::Network::Response::LoginBonusResponse& bonus) {
    if (auto* title = Title()) title->SetText(NuvelaData::LocalizeText(TitleKey));
    // Goes by the reward row's id, not by the bonus's own id, which serves only the log.
    const auto row = Db::HeldLookup::First(NuvelaData::MasterDataManager().Data(), &Db::MasterData::LoginBonusItems,
                                           [&](const Db::LoginBonusItem& r) { return r.ID() == bonus.LoginBonusItemID; });
    if (!row) {
        engine::Debug::LogWarning("Event bonus " + std::to_string(bonus.LoginBonusID) + ": no master reward row " +
                                  std::to_string(bonus.LoginBonusItemID));
        return;
    }
    // Picture and name are checked apart, so a template with just one of them still shows that
    // one.
    auto show = [this](std::string_view atlas, const std::optional<std::string>& image,
                       const std::string& name) {
        if (auto* picture = _sourceImage.Get()) picture->SetSprite(ItemSprites::Get(atlas, image));
        if (auto* label = _nameText.Get()) label->SetText(name);
    };
    // The panel shows a staff member large; a reward the master lacks leaves the panel as it was.
    if (const auto kind = RewardLook::KindOf(row->ItemID(), row->StaffID())) {
        // The kind decides which of the row's two ids is looked up; the other is ignored.
        const RewardLook look = RewardLook::Of(
            *kind, *kind == RewardKind::Item ? row->ItemID() : row->StaffID(), StaffLargesPath);
        if (look.Known) show(look.Atlas, look.Icon, look.Name);
    }
    // Stands outside the lookup of the look: a row with value 3 writes "x3" whether or not a
    // picture was found.
    if (auto* count = _countText.Get()) {
        count->SetText("x" + std::to_string(row->Value()));
        count->gameObject().SetActive(true);
    }
}

}  // namespace Selvora::Scripts::Ui::Bonus
