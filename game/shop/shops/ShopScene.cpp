/*
 * Sends the shop hub to one of four fixed scenes and fills its captions from text keys. The two
 * components never call each other; ShopList reads its labels once, in Start, so SetWidgets must
 * come first.
 */
#include "game/shop/shops/ShopScene.h"

#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Shop {

namespace {
using S = SceneInfo::SceneEnum;
using Settings::TextLabelExtends;

// A label that is not there is skipped, so the remaining captions are still filled.
void Caption(const engine::Handle<ui::RichText>& label, std::string_view key) {
    if (auto* l = label.Get()) TextLabelExtends::SetTextKey(*l, key);
}
}  // namespace

void ShopScene::MoveToCredit() { SceneInfo::Move(S::Selvora_Scenes_ShopCredit); }
void ShopScene::MoveToItem() { SceneInfo::Move(S::Selvora_Scenes_ShopItem); }
void ShopScene::MoveToStaff() { SceneInfo::Move(S::Selvora_Scenes_ShopStaff); }
void ShopScene::MoveToPresent() { SceneInfo::Move(S::Selvora_Scenes_ShopPresent); }

void ShopList::SetWidgets(const Widgets& w) {
    _txtCredit = w.TxtCredit;
    _txtItem = w.TxtItem;
    _txtStaff = w.TxtStaff;
    _txtPresent = w.TxtPresent;
}

void ShopList::Start() {
    Caption(_txtCredit, "ShopCredit");
    Caption(_txtItem, "ShopItem");
    Caption(_txtStaff, "ShopStaff");
    Caption(_txtPresent, "ShopPresent");
}

}  // namespace Selvora::Scripts::Shop
