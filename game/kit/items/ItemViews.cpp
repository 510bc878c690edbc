/*
 * Fills the item views from values pushed into reactive properties: a Start or StartPopup
 * subscribes, and the callback writes to the widgets through the two helpers at the top. Names and
 * icons come from the pushed model, the master data or RewardLook, depending on the view.
 * ItemEmptyPanel passes its model on to a nested ItemDetailContents, while GetItemRow and
 * ItemListRow send clicks to ShowItemConfirm. SetWidgets must come before Start for those two
 * rows, as Start looks up their button only once.
 */
#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/items/ItemDetailContents.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Ui {

namespace {

using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;

// A label that was not set is skipped silently, so callers need no check of their own.
void SetViewText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

// Only a missing image is skipped. A null sprite is still passed on, so a failed lookup replaces
// the earlier icon.
void SetSprite(const engine::Handle<ui::Image>& image, std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* i = image.Get()) i->SetSprite(std::move(sprite));
}

}  // namespace

// ---- ItemDetailContents

void ItemDetailContents::SetWidgets(ui::Image* contents, ui::RichText* name, ui::RichText* use,
                                    ui::RichText* userValue) {
    _imgContents = contents;
    _txtName = name;
    _txtUse = use;
    _txtUserValue = userValue;
}

void ItemDetailContents::Start() {
    ItemDetailProperty
        .Subscribe([this](const ItemDetailModelRef& model) {
            if (model) Show(*model);
        })
        .AddTo(*this);
}

void ItemDetailContents::Show(const ItemDetailModel& model) {
    // A model without an item leaves the icon and name of the previous model in place; only the
    // numbers below can change.
    if (model.Item) {
        SetSprite(_imgContents, ItemSprites::Get(ItemSprites::Items, model.Item->ImageID()));
        SetViewText(_txtName, ItemSprites::Text(model.Item->Name()));
        SetViewText(_txtUse, PrimitiveExtensions::Numbers(model.Item->Value()));
    }
    if (model.UserItem) {
        // Kept in a field so that a later model without a holding can repeat it: after a holding
        // of 7, a null UserItem shows 7 again.
        _userValue = model.UserItem->Value();
        engine::Debug::Log("ItemDetailContents: item " + std::to_string(model.UserItem->ItemID()) + ", value " +
                           std::to_string(_userValue));
    }
    SetViewText(_txtUserValue, PrimitiveExtensions::Numbers(_userValue));
    // Must stay after the item block, because it overwrites the same label: an item value of 5
    // with a NeedValue of 3 ends as 3, while a NeedValue of 0 leaves the 5.
    if (model.NeedValue > 0) SetViewText(_txtUse, PrimitiveExtensions::Numbers(model.NeedValue));
}

// ---- ItemEmptyPanel

void ItemEmptyPanel::SetMessage(const std::string& message) { SetViewText(_textMessage, message); }

void ItemEmptyPanel::SetWidgets(ui::RichText* message, ItemDetailContents* itemDetail) {
    _textMessage = message;
    _itemDetail = itemDetail;
}

void ItemEmptyPanel::StartPopup() {
    PopupContentsBase::StartPopup();
    ValueProperty
        .Subscribe([this](const ItemDetailModelRef& model) {
            if (!model) return;
            // The forced notification redraws the block even when the same model is pushed twice.
            if (auto* detail = _itemDetail.Get()) detail->ItemDetailProperty.SetValueAndForceNotify(model);
        })
        .AddTo(*this);
}

// ---- Rows

void ItemDescriptionRow::Start() {
    DescriptionProperty
        .Subscribe([this](const std::optional<std::string>& text) {
            // Only an absent text is ignored; an empty string is written and clears the label.
            if (text) SetViewText(_txtDescription, *text);
        })
        .AddTo(*this);
}

void UserItemListRow::SetWidgets(ui::Image* icon, ui::RichText* value, ui::RichText* name, ui::RichText* detail) {
    _imgIcon = icon;
    _txtValue = value;
    _txtName = name;
    _txtDetail = detail;
}

void UserItemListRow::Start() {
    UserItemProperty
        .Subscribe([this](const VxModule::Database::Held<VxModule::Database::Users::UserItem>& holding) {
            if (!holding) return;
            // The holding carries just an ID, so the name, icon and description are looked up in
            // the master data. If the item is not found, the texts become empty and the count is
            // still shown, so nothing from an earlier holding remains.
            const auto item = NuvelaData::MasterItemData(holding->ItemID());
            SetSprite(_imgIcon, ItemSprites::Get(ItemSprites::Items, item ? item->ImageID() : std::nullopt));
            SetViewText(_txtValue, PrimitiveExtensions::Numbers(holding->Value()));
            SetViewText(_txtName, item ? ItemSprites::Text(item->Name()) : "");
            SetViewText(_txtDetail, item ? ItemSprites::Text(item->Description()) : "");
        })
        .AddTo(*this);
}

void GetItemRow::SetWidgets(ui::RichText* value, ui::Image* item, ui::Button* button) {
    _txtValue = value;
    _imgItem = item;
    _btnItem = button;
}

void GetItemRow::Start() {
    GetItemProperty
        .Subscribe([this](const std::shared_ptr<const VxModule::Database::GetItem>& item) {
            if (item) Show(*item);
        })
        .AddTo(*this);
    // Once, not once per value: every click explains the latest value in one dialog.
    if (auto* button = _btnItem.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) { ShowItemConfirm(name_, description_); })
            .AddTo(*this);
}

// The two IDs are tested independently. If both are above 0, the staff block runs last and
// replaces the icon, name, description and count; if neither is, the row and the dialog texts stay
// as they were.
void GetItemRow::Show(const VxModule::Database::GetItem& got) {
    if (got.ItemID() > 0) {
        const RewardLook look = RewardLook::Of(RewardKind::Item, got.ItemID());
        SetSprite(_imgItem, ItemSprites::Get(look.Atlas, look.Icon));
        // Name and description go to fields, not labels, because the click handler set up in Start
        // reads them at the time of the click.
        name_ = look.Name;
        description_ = ItemSprites::Text(look.Description);
        engine::Debug::Log("Value:" + std::to_string(got.Value()));
        SetViewText(_txtValue, PrimitiveExtensions::Numbers(got.Value()));
    }
    if (got.StaffID() > 0) {
        const RewardLook look = RewardLook::Of(RewardKind::Staff, got.StaffID());
        SetSprite(_imgItem, ItemSprites::Get(look.Atlas, look.Icon));
        name_ = look.Name;
        // Without this, the dialog would show the description of an earlier item under the staff
        // member's name.
        description_.clear();
        // A staff member counts as one, whatever value the answer carries.
        SetViewText(_txtValue, "1");
    }
}

void ItemListRow::SetWidgets(ui::RichText* name, ui::RichText* possession, ui::RichText* detail, ui::Button* button) {
    _txtName = name;
    _txtPossession = possession;
    _txtDetail = detail;
    _btnDetail = button;
}

// Writes fixed texts once and observes no property, so nothing redraws this row later.
void ItemListRow::Start() {
    SetViewText(_txtName, "Item Name");
    SetViewText(_txtPossession, "所持数：999");
    if (auto* detail = _txtDetail.Get()) Settings::TextLabelExtends::SetTextKey(*detail, "Detail");
    if (auto* button = _btnDetail.Get())
        button->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) { ShowItemConfirm("Item Name", "Item Detail"); })
            .AddTo(*this);
}

void LevelUpPanel::SetWidgets(ui::RichText* prevLv, ui::RichText* nextLv) {
    _txtPrevLv = prevLv;
    _txtNextLv = nextLv;
}

void LevelUpPanel::StartPopup() {
    PopupContentsBase::StartPopup();
    ValueProperty
        .Subscribe([this](const LevelUpData& data) {
            SetViewText(_txtPrevLv, std::to_string(data.CurrentLevel));
            // UpLevel is the number of levels gained, not the level reached: a CurrentLevel of 5
            // with an UpLevel of 2 shows 5 and 7.
            SetViewText(_txtNextLv, std::to_string(data.CurrentLevel + data.UpLevel));
        })
        .AddTo(*this);
}

void ShowItemConfirm(const std::string& title, const std::string& message) {
    auto frame = Common::Ui::Dialog::Dialog::Confirm();
    frame->Title.SetValue(title);
    frame->Message.SetValue(message);
    frame->ButtonText.SetValue(Settings::TextLabelExtends::ReturnTextKey("Ok"));
    // There is no owner to tie this subscription to, so it is detached. The inner ones join the
    // opened dialog's own Disposables instead.
    frame->OpenAsObservable()
        .Subscribe([](const engine::Handle<Dravo::URP::DIalog::IConfirm>& opened) {
            auto* confirm = opened.Get();
            if (confirm == nullptr) return;
            // The button may be absent; closing is still logged in that case.
            if (auto* ok = confirm->OkButton())
                ok->OnClickAsObservable()
                    .Subscribe([](const rx::Unit&) { engine::Debug::Log("click button."); })
                    .AddTo(confirm->Disposables());
            confirm->CloseSubject()
                .AsObservable()
                .Subscribe([](const rx::Unit&) { engine::Debug::Log("close."); })
                .AddTo(confirm->Disposables());
        })
        .Detach();
}

}  // namespace Selvora::Scripts::Ui
