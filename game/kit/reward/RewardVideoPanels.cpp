/*
 * Fills two kinds of reward panel from the value each one is given: a single item with its amount,
 * or a list that becomes one row object per entry. Start runs the base Start first, then
 * subscribes to ValueProperty, with the subscription tied to the panel. The widgets, the parent
 * and the row template come in through the setters and are read when a value arrives, not when
 * Start runs.
 */
#include "game/kit/reward/RewardVideoPanels.h"

#include <string>

#include "game/data/facade/NuvelaData.h"
#include "game/kit/items/ItemSprites.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

using Utility::NuvelaData;

void ItemRewardVideoPanel::SetItemWidgets(ui::Image* icon, ui::RichText* name, ui::RichText* value) {
    _imgItemIcon = icon;
    _txtItemName = name;
    _txtItemValue = value;
}

void ItemRewardVideoPanel::Start() {
    RewardVideoPanel::Start();
    ValueProperty
        .Subscribe([this](const AdRewardItemRef& reward) {
            // An empty reference is skipped, so the widgets keep what they last showed.
            if (reward) Show(*reward);
        })
        .AddTo(*this);
}

void ItemRewardVideoPanel::Show(const VxModule::Database::AdRewardItem& reward) {
    const auto item = NuvelaData::MasterItemData(reward.ItemId);
    // An id without master data still draws: the sprite lookup gets no image id, the name becomes
    // empty and the amount is written as usual.
    if (auto* icon = _imgItemIcon.Get())
        icon->SetSprite(ItemSprites::Get(ItemSprites::Items, item ? item->ImageID() : std::nullopt));
    if (auto* name = _txtItemName.Get()) name->SetText(item ? ItemSprites::Text(item->Name()) : "");
    if (auto* value = _txtItemValue.Get()) value->SetText(std::to_string(reward.ItemValue));
}

void PuzzleResultRewardVideoPanel::SetRows(engine::Transform* contentsParent, const engine::Template* getItemRow) {
    _contentsParent = contentsParent;
    _getItemRow = getItemRow;
}

void PuzzleResultRewardVideoPanel::Start() {
    RewardVideoPanel::Start();
    ValueProperty
        .Subscribe([this](const GetItemList& items) {
            auto* parent = _contentsParent.Get();
            const auto* row = _getItemRow;
            // SetRows has to come before the list, because a list that arrives without a parent or
            // template is dropped and not kept for later.
            if (!items || !parent || !row) return;
            for (const auto& item : *items) {
                auto& made = engine::Instantiate(*row, parent);
                auto* shown = made.GetComponent<GetItemRow>();
                if (shown == nullptr) {
                    // A content fault: the panel still shows, without rows it cannot fill.
                    engine::Debug::LogError("PuzzleResultRewardVideoPanel: the row template '" + row->path() +
                                            "' has no GetItemRow; the panel shows without its rows");
                    engine::Destroy(&made);
                    // Returns rather than going on to the next item, since all rows come from the
                    // same template and would fail alike.
                    return;
                }
                made.transform().SetLocalScale({1, 1, 1});
                // Forced, so the row is told even when the item equals the value its property
                // already holds.
                shown->GetItemProperty.SetValueAndForceNotify(item);
            }
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
