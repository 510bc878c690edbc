#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Shop {

// The shop hub's moves, bound to its buttons by the scene content; each unloads the hub.
class ShopScene : public engine::Component {
public:
    static void MoveToCredit();
    static void MoveToItem();
    static void MoveToStaff();
    static void MoveToPresent();
};

// The hub's four captions, from the language texts.
class ShopList : public engine::Component {
public:
    struct Widgets {
        ui::RichText* TxtCredit = nullptr;
        ui::RichText* TxtItem = nullptr;
        ui::RichText* TxtStaff = nullptr;
        ui::RichText* TxtPresent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtCredit;
    engine::Handle<ui::RichText> _txtItem;
    engine::Handle<ui::RichText> _txtStaff;
    engine::Handle<ui::RichText> _txtPresent;
};

}  // namespace Selvora::Scripts::Shop
