#pragma once

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Shop {

// The staff shop, a placeholder: its one move leads back to itself.
class ShopStaffScene : public engine::Component {
public:
    static void MoveToDetail();
};

// A placeholder row of the staff and present shops: fixed texts and a purchase confirmation whose
// answer only goes to the log; nothing is bought.
class ShopPlaceholderRow : public engine::Component {
public:
    static constexpr const char* Price = "<sprite=0>999";

    struct Widgets {
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtPrice = nullptr;
        ui::Button* BtnBuy = nullptr;
        ui::RichText* TxtBuy = nullptr;  // the caption inside the buy button
    };
    void SetWidgets(const Widgets& widgets);
    ui::Button* BuyButton() const { return _btnBuy.Get(); }

protected:
    ShopPlaceholderRow(std::string name, std::string named) : name_(std::move(name)), named_(std::move(named)) {}
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtPrice;
    engine::Handle<ui::Button> _btnBuy;
    engine::Handle<ui::RichText> _txtBuy;
    std::string name_;   // shown as the row's name
    std::string named_;  // put into the confirmation's message
};

class ShopStaffListRow : public ShopPlaceholderRow {
public:
    ShopStaffListRow() : ShopPlaceholderRow("Staff Name", "スタッフ名") {}
};

class ShopPresentListRow : public ShopPlaceholderRow {
public:
    ShopPresentListRow() : ShopPlaceholderRow("Item Name", "アイテム名") {}
};

}  // namespace Selvora::Scripts::Shop
