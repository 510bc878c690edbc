#pragma once

#include <memory>
#include <vector>

#include "game/data/answers/AdRewardItem.h"
#include "game/data/answers/GetItem.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/reward/RewardVideoPanel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/Image.h"

namespace Selvora::Scripts::Ui {

using AdRewardItemRef = std::shared_ptr<const VxModule::Database::AdRewardItem>;
using GetItemList = std::shared_ptr<const std::vector<std::shared_ptr<const VxModule::Database::GetItem>>>;

// An offer of a master item and an amount: its picture, name and amount.
class ItemRewardVideoPanel : public RewardVideoPanel<AdRewardItemRef> {
public:
    void SetItemWidgets(ui::Image* icon, ui::RichText* name, ui::RichText* value);

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::AdRewardItem& reward);

    engine::Handle<ui::Image> _imgItemIcon;
    engine::Handle<ui::RichText> _txtItemName;
    engine::Handle<ui::RichText> _txtItemValue;
};

// An offer told by its message alone.
class MessageRewardVideoPanel : public RewardVideoPanel<rx::Unit> {};

// The doubled reward of a cleared puzzle stage: a row per item. Rows of an earlier list stay.
class PuzzleResultRewardVideoPanel : public RewardVideoPanel<GetItemList> {
public:
    void SetRows(engine::Transform* contentsParent, const engine::Template* getItemRow);

protected:
    void Start() override;

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _getItemRow = nullptr;
};

}  // namespace Selvora::Scripts::Ui
