/*
 * Fills a placeholder shop row and, at each press of its buy button, builds a fresh yes/no dialog.
 * SetWidgets must come before Start, which reads the widgets once; the texts come from the derived
 * row's constructor.
 */
#include "game/shop/shops/ShopStaffScene.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/lang/CompositeFormat.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Shop {

namespace {
using Settings::TextLabelExtends;
}  // namespace

void ShopStaffScene::MoveToDetail() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_ShopStaff); }

void ShopPlaceholderRow::SetWidgets(const Widgets& w) {
    _txtName = w.TxtName;
    _txtPrice = w.TxtPrice;
    _btnBuy = w.BtnBuy;
    _txtBuy = w.TxtBuy;
}

void ShopPlaceholderRow::Start() {
    if (auto* label = _txtName.Get()) label->SetText(name_);
    if (auto* label = _txtPrice.Get()) label->SetText(Price);
    if (auto* label = _txtBuy.Get()) TextLabelExtends::SetTextKey(*label, "Buy");
    auto* buy = _btnBuy.Get();
    // Checked last, so a row without a button still shows its texts.
    if (buy == nullptr) return;
    buy->OnClickAsObservable()
        .Subscribe([this](const rx::Unit&) {
            auto dialog = Common::Ui::Dialog::Dialog::YesNo();
            dialog->Title.SetValue(TextLabelExtends::ReturnTextKey("PurchaseConfirmation"));
            // The message names the item by `named_`, not by the name on the row: a staff row
            // shows "Staff Name" but asks about "スタッフ名".
            const std::vector<std::string> values{named_};
            dialog->Message.SetValue(lang::CompositeFormat::Format(TextLabelExtends::ReturnTextKey("BuyItem"), values).Text);
            dialog->OkButtonText.SetValue(TextLabelExtends::ReturnTextKey("Yes"));
            dialog->NoButtonText.SetValue(TextLabelExtends::ReturnTextKey("No"));
            // Opened only after all its texts are set. This subscription and the one on Result are
            // detached, so they do not end with the row; an error in either is dropped.
            dialog->OpenAsObservable().Subscribe([](const auto&) {}, [](std::exception_ptr) {}).Detach();
            dialog->Result.AsObservable()
                .Subscribe(
                    [dialog](const Dravo::URP::DIalog::YesNoEnum& answer) {
                        // The "close." line comes from the result stream completing, not from the
                        // answer given.
                        if (answer == Dravo::URP::DIalog::YesNoEnum::Yes) engine::Debug::Log("click button.");
                    },
                    [](std::exception_ptr) {}, [] { engine::Debug::Log("close."); })
                .Detach();
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Shop
