#pragma once

#include <cstdint>

#include "game/kit/items/ItemDetailModel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// The item detail block: icon, name, the amount used and the holding. A model without a holding
// shows the last holding this block showed (0 at first).
class ItemDetailContents : public engine::Component {
public:
    rx::ReactiveProperty<ItemDetailModelRef> ItemDetailProperty{nullptr};

    // Set by the template.
    void SetWidgets(ui::Image* contents, ui::RichText* name, ui::RichText* use, ui::RichText* userValue);

protected:
    void Start() override;

private:
    void Show(const ItemDetailModel& model);

    engine::Handle<ui::Image> _imgContents;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtUse;
    engine::Handle<ui::RichText> _txtUserValue;
    std::int32_t _userValue = 0;
};

}  // namespace Selvora::Scripts::Ui
