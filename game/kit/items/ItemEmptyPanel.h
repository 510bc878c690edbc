#pragma once

#include <string>

#include "game/kit/items/ItemDetailContents.h"
#include "game/kit/panels/PopupContentsBase.h"

namespace Selvora::Scripts::Ui {

// The item-shortage popup ("UI/Item/ItemEmptyPanel"): a message and the item's detail block.
class ItemEmptyPanel : public PopupContentsBase<ItemDetailModelRef> {
public:
    static constexpr const char* TemplatePath = "UI/Item/ItemEmptyPanel";

    void SetMessage(const std::string& message);

    // Set by the template.
    void SetWidgets(ui::RichText* message, ItemDetailContents* itemDetail);

protected:
    void StartPopup() override;

private:
    engine::Handle<ui::RichText> _textMessage;
    engine::Handle<ItemDetailContents> _itemDetail;
};

}  // namespace Selvora::Scripts::Ui
