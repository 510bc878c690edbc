#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Item.h"
#include "game/kit/items/ItemDetailModel.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Utility {

// The short purchase path offered wherever the player lacks an item or dia: the item-empty panel,
// the purchase confirmation and the dia-shortage dialog, each a cold stream of the unit value.
// The panels open under `parent` on subscription; letting go of a subscription leaves an open
// panel or dialog up. Main thread only.
//
// A purchase stores the answer's profile, its one-time token and the items in the success
// callback, before the notice opens, and the unit follows when the notice has closed: a scene
// change during the notice must not lose the token the next call needs. The call runs to its end
// whatever happens to `parent`, for the same reason; the voice, the notice and the unit end with
// `parent`'s object.
struct NuvelaUi {
    NuvelaUi() = delete;

    // The confirmation panel's template; its root carries game/shop's ItemBuyConfPanel, reached
    // here through its base.
    static constexpr const char* ItemBuyConfPanelPath = "UI/Shop/ItemBuyConfPanel";
    using ItemBuyConfPanelBase = Ui::PopupContentsBase<VxModule::Database::Held<VxModule::Database::Item>>;

    // ItemEmptyPanel : --enter(Ok)--[confirmation's unit]--|   close(Cancel) : --|
    static rx::Observable<rx::Unit> ShowItemEmptyPanelAsObservable(engine::Transform& parent,
                                                                   Ui::ItemDetailModelRef detail);
    // ItemBuyConfPanel : --enter(Ok)--post--stored--notice closed--u--|
    //                    shortage(Ok): the dia-shortage dialog; its end ends this, without a value
    //                    close(Cancel) : --|;  a refused or failed purchase : nothing further
    static rx::Observable<rx::Unit> ShowItemBuyConfPanelAsObservable(
        engine::Transform& parent, VxModule::Database::Held<VxModule::Database::Item> item);
    // The frame and its texts are made by this call; each subscription opens it.
    // yes : --u--| then Ok and the move to ShopCredit with the latest argument;  cancel : --| then Cancel
    static rx::Observable<rx::Unit> ShowDiaEmptyDialogAsObservable();
};

}  // namespace Selvora::Scripts::Utility
